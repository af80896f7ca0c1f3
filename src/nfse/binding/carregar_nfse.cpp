#include "nfse/binding/carregar_nfse.h"

namespace nfse {

namespace nfsexsd {
std::shared_ptr<TXMLListaNfse> LoadListaNfse(const QString& FileName)
{
    return carregarRaiz<TXMLListaNfse>(FileName, "ListaNfse", NamespaceABRASF);
}
std::shared_ptr<TXMLListaNfse> LoadListaNfseFromXML(const QString& XML)
{
    return lerRaiz<TXMLListaNfse>(XML, "ListaNfse", NamespaceABRASF);
}
}  // namespace nfsexsd

namespace nfsexsdNL {

std::shared_ptr<TXMLListaNfse> LoadListaNfse(const QString& FileName)
{
    return carregarRaiz<TXMLListaNfse>(FileName, "ListaNfse", nullptr);
}

std::shared_ptr<TXMLListaNfse3> LoadListaNfse3(const QString& FileName)
{
    return carregarRaiz<TXMLListaNfse3>(FileName, "ListaNfse", nullptr);
}

std::shared_ptr<TXMLCancelarNfseResposta> LoadCancelarNfseResposta(const QString& FileName)
{
    return carregarRaiz<TXMLCancelarNfseResposta>(FileName, "CancelarNfseResposta", nullptr);
}

std::shared_ptr<TXMLConsultarNfseRpsResposta> LoadConsultarNfseRpsResposta(const QString& FileName)
{
    return carregarRaiz<TXMLConsultarNfseRpsResposta>(FileName, "ConsultarNfseRpsResposta", nullptr);
}

std::shared_ptr<TXMLConsultarNfseRpsResposta> LoadConsultarNfseRpsRespostaFromXML(const QString& XML)
{
    return lerRaiz<TXMLConsultarNfseRpsResposta>(XML, "ConsultarNfseRpsResposta", nullptr);
}

std::shared_ptr<TXMLEnviarLoteRpsResposta> LoadEnviarLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaiz<TXMLEnviarLoteRpsResposta>(XML, "EnviarLoteRpsResposta", nullptr);
}

std::shared_ptr<TXMLConsultarLoteRpsResposta> LoadConsultarLoteRpsResposta(const QString& FileName)
{
    return carregarRaiz<TXMLConsultarLoteRpsResposta>(FileName, "ConsultarLoteRpsResposta", nullptr);
}

std::shared_ptr<TXMLConsultarLoteRpsResposta> LoadConsultarLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaiz<TXMLConsultarLoteRpsResposta>(XML, "ConsultarLoteRpsResposta", nullptr);
}

}  // namespace nfsexsdNL

namespace retProcessamentoNFSE {

std::shared_ptr<TXMLTRetGerarNfseResposta> LoadTRetGerarNfseRespostaFromXML(const QString& XML)
{
    return lerRaiz<TXMLTRetGerarNfseResposta>(XML, "GerarNfseResposta", NamespaceABRASF);
}

std::shared_ptr<TXMLTRetConsultarLoteRpsResposta> LoadTRetConsultarLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaiz<TXMLTRetConsultarLoteRpsResposta>(XML, "ConsultarLoteRpsResposta", NamespaceABRASF);
}

}  // namespace retProcessamentoNFSE

namespace retEnviarLoteNFSE {
std::shared_ptr<TXMLTRetEnviarLoteRpsResposta> LoadTRetEnviarLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaiz<TXMLTRetEnviarLoteRpsResposta>(XML, "EnviarLoteRpsResposta", NamespaceABRASF);
}
}  // namespace retEnviarLoteNFSE

namespace retConsSitLoteNFSE {
std::shared_ptr<TXMLTRetConsultarSituacaoLoteRpsResposta>
LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaiz<TXMLTRetConsultarSituacaoLoteRpsResposta>(XML, "ConsultarSituacaoLoteRpsResposta",
                                                             NamespaceABRASF);
}
}  // namespace retConsSitLoteNFSE

namespace retCancelamentoNFSE {
std::shared_ptr<TXMLTRetCancelarNfseResposta> LoadTRetCancelarNfseResposta(const QString& FileName)
{
    return carregarRaiz<TXMLTRetCancelarNfseResposta>(FileName, "CancelarNfseResposta", NamespaceABRASF);
}
}  // namespace retCancelamentoNFSE

}  // namespace nfse
