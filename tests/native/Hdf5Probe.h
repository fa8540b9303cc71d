#pragma once
// Reads back what a landmark recording holds, through the HDF5 C API.
#include <hdf5.h>

#include <string>
#include <vector>

namespace testing_native {

// The shape of dataset `name` in the file, empty when the file or dataset cannot be opened.
inline std::vector<hsize_t> DatasetShape(const std::string& path, const char* name) {
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    const hid_t file = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0) {
        return {};
    }
    std::vector<hsize_t> shape;
    if (const hid_t set = H5Dopen2(file, name, H5P_DEFAULT); set >= 0) {
        const hid_t space = H5Dget_space(set);
        shape.resize(static_cast<std::size_t>(H5Sget_simple_extent_ndims(space)));
        H5Sget_simple_extent_dims(space, shape.data(), nullptr);
        H5Sclose(space);
        H5Dclose(set);
    }
    H5Fclose(file);
    return shape;
}

// The int64 values of a one-dimensional dataset.
inline std::vector<long long> ReadIndices(const std::string& path, const char* name) {
    std::vector<long long> values;
    const hid_t file = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0) {
        return values;
    }
    const hid_t set = H5Dopen2(file, name, H5P_DEFAULT);
    const hid_t space = H5Dget_space(set);
    values.resize(static_cast<std::size_t>(H5Sget_simple_extent_npoints(space)));
    H5Dread(set, H5T_NATIVE_LLONG, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data());
    H5Sclose(space);
    H5Dclose(set);
    H5Fclose(file);
    return values;
}

// A text attribute of the file's root, empty when it is missing.
inline std::string RootAttribute(const std::string& path, const char* name) {
    const hid_t file = H5Fopen(path.c_str(), H5F_ACC_RDONLY, H5P_DEFAULT);
    if (file < 0) {
        return {};
    }
    std::string value;
    if (H5Aexists(file, name) > 0) {
        const hid_t attribute = H5Aopen(file, name, H5P_DEFAULT);
        const hid_t type = H5Aget_type(attribute);
        value.resize(H5Tget_size(type));
        H5Aread(attribute, type, value.data());
        value.resize(value.find('\0') == std::string::npos ? value.size() : value.find('\0'));
        H5Tclose(type);
        H5Aclose(attribute);
    }
    H5Fclose(file);
    return value;
}

}  // namespace testing_native
