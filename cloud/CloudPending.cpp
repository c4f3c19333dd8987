// Stand-ins for the shared-offer and user operations of the cloud manager
// until their own files are in, so that the library links. Each does
// nothing and reports failure.
#include "cloud/CloudManager.h"

namespace zan {

int CCloudManager::SearchRemoteOffers(const QString&, int, int, bool, int, const QString&, const QString&,
                                      int) {
    return -1;
}
bool CCloudManager::GetRemoteOfferAt(int, RemoteOfferInfo&) {
    return false;
}
bool CCloudManager::ReadRemoteOfferRow(RemoteOfferInfo&) {
    return false;
}
bool CCloudManager::AddProject(const RemoteOfferInfo&, const QString&) {
    return false;
}
bool CCloudManager::DeleteRemoteOffer(const RemoteOfferInfo&) {
    return false;
}
bool CCloudManager::DownloadUserFile(const QString&, const QString&) {
    return false;
}
bool CCloudManager::LockProject(const QString&, int) {
    return false;
}
bool CCloudManager::UnlockProject(const QString&, int) {
    return false;
}
bool CCloudManager::WriteStatusRecord(StatIDRemoteOfferInfo) {
    return false;
}
QString CCloudManager::SearchFilter(const QString&, const QString&, int, int, bool, int, const QString&,
                                    const QString&, int) {
    return {};
}
QString CCloudManager::ActiveUsersFilter(const QString&, const QString&) {
    return {};
}
int CCloudManager::QueryActiveUsers(const QString&, int) {
    return -1;
}
bool CCloudManager::GetUserAt(int, RemoteUserInfo&) {
    return false;
}
bool CCloudManager::ReadUser(const QString&, RemoteUserInfo&) {
    return false;
}
bool CCloudManager::GetBranch(const QString&, RemoteBranchInfo&) {
    return false;
}
bool CCloudManager::WaitStatusRecords(int) {
    return true;
}

} // namespace zan
