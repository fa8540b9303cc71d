#include "native/LandmarkRecorder.h"

#include <hdf5.h>

#include <mutex>

namespace native {
namespace {

// The serial HDF5 library is not thread-safe; every call of ours goes through this lock.
std::mutex& Hdf5Lock() {
    static std::mutex mutex;
    return mutex;
}

hid_t MakeGrowing(hid_t file, const char* name, hid_t type, int rank, const hsize_t* chunk) {
    hsize_t start[3] = {0, chunk[1], chunk[2]};
    hsize_t limit[3] = {H5S_UNLIMITED, chunk[1], chunk[2]};
    const hid_t space = H5Screate_simple(rank, start, limit);
    const hid_t properties = H5Pcreate(H5P_DATASET_CREATE);
    H5Pset_chunk(properties, rank, chunk);
    const hid_t set = H5Dcreate2(file, name, type, space, H5P_DEFAULT, properties, H5P_DEFAULT);
    H5Pclose(properties);
    H5Sclose(space);
    return set;
}

void AppendRow(hid_t set, int rank, std::int64_t row, const hsize_t* rowShape, hid_t type,
               const void* data) {
    hsize_t size[3] = {static_cast<hsize_t>(row) + 1, rowShape[1], rowShape[2]};
    H5Dset_extent(set, size);
    const hid_t space = H5Dget_space(set);
    hsize_t offset[3] = {static_cast<hsize_t>(row), 0, 0};
    H5Sselect_hyperslab(space, H5S_SELECT_SET, offset, nullptr, rowShape, nullptr);
    const hid_t memory = H5Screate_simple(rank, rowShape, nullptr);
    H5Dwrite(set, type, memory, space, H5P_DEFAULT, data);
    H5Sclose(memory);
    H5Sclose(space);
}

}  // namespace

std::unique_ptr<LandmarkRecorder> LandmarkRecorder::Create(const std::string& path) {
    std::lock_guard lock(Hdf5Lock());
    // A bad path is an answer to the caller, not a report on stderr.
    H5Eset_auto2(H5E_DEFAULT, nullptr, nullptr);
    const hid_t file = H5Fcreate(path.c_str(), H5F_ACC_TRUNC, H5P_DEFAULT, H5P_DEFAULT);
    if (file < 0) {
        return nullptr;
    }
    std::unique_ptr<LandmarkRecorder> recorder(new LandmarkRecorder());
    recorder->file_ = file;
    const hsize_t pointChunk[3] = {16, SyntheticCamera::PointCount, SyntheticCamera::Coordinates};
    recorder->landmarks_ = MakeGrowing(file, "landmarks", H5T_NATIVE_FLOAT, 3, pointChunk);
    const hsize_t indexChunk[3] = {64, 0, 0};
    recorder->indices_ = MakeGrowing(file, "frame_index", H5T_NATIVE_INT64, 1, indexChunk);
    return recorder;
}

LandmarkRecorder::~LandmarkRecorder() {
    std::lock_guard lock(Hdf5Lock());
    if (indices_ >= 0) {
        H5Dclose(indices_);
    }
    if (landmarks_ >= 0) {
        H5Dclose(landmarks_);
    }
    H5Fclose(file_);
}

void LandmarkRecorder::Append(std::int64_t frameIndex,
                              const SyntheticCamera::Landmarks& landmarks) {
    std::lock_guard lock(Hdf5Lock());
    const hsize_t pointRow[3] = {1, SyntheticCamera::PointCount, SyntheticCamera::Coordinates};
    AppendRow(landmarks_, 3, frames_, pointRow, H5T_NATIVE_FLOAT, landmarks.data());
    const hsize_t indexRow[3] = {1, 0, 0};
    AppendRow(indices_, 1, frames_, indexRow, H5T_NATIVE_INT64, &frameIndex);
    ++frames_;
}

void LandmarkRecorder::SetAttribute(const std::string& name, const std::string& value) {
    std::lock_guard lock(Hdf5Lock());
    const hid_t type = H5Tcopy(H5T_C_S1);
    H5Tset_size(type, value.empty() ? 1 : value.size());
    H5Tset_cset(type, H5T_CSET_UTF8);
    const hid_t space = H5Screate(H5S_SCALAR);
    if (H5Aexists(file_, name.c_str()) > 0) {
        H5Adelete(file_, name.c_str());
    }
    const hid_t attribute = H5Acreate2(file_, name.c_str(), type, space, H5P_DEFAULT, H5P_DEFAULT);
    const char nul = '\0';
    H5Awrite(attribute, type, value.empty() ? &nul : value.data());
    H5Aclose(attribute);
    H5Sclose(space);
    H5Tclose(type);
}

}  // namespace native
