/*
 * Binds the root element of an NFS-e document to its typed class, from a file or from text. Each
 * public loader only fixes the class, the root tag and the namespace, and passes them to
 * carregarRaizNFSe or lerRaizNFSe, which differ just in how the document is obtained; both end in
 * ligarRaizNFSe, where the root is checked. The loaders keep no state between calls.
 */
#include "nfse/binding/carregar_nfse.h"

#include <cstring>

namespace nfse {

namespace {

// The document element as T when it has the tag and lies in the namespace.
// The NFS-e documents' namespace names are compared as written, letter case
// included (the node layer, shared with the NF-e, tells them apart without
// regard to case); an absent or empty namespace takes the root in any.
template <class T>
std::shared_ptr<T> ligarRaizNFSe(const TDocumentoRef& Doc, const char* Tag, const char* Ns)
{
    // With a null Ns, as the nfsexsdNL loaders pass, this check is skipped and only the tag
    // decides.
    if (Ns && *Ns) {
        const xmlNodePtr raiz = xmlDocGetRootElement(Doc->doc());
        // A document with no root, or a root in no namespace, counts as the empty name, which
        // cannot equal a required one; it also keeps a null pointer from reaching strcmp.
        const char* href = raiz && raiz->ns && raiz->ns->href ? reinterpret_cast<const char*>(raiz->ns->href) : "";
        // The comparison is byte for byte, so a name differing in a single capital letter is
        // refused here.
        if (std::strcmp(href, Ns) != 0)
            erroRaizEstranha(Doc, Tag, Ns);
    }
    // The namespace goes in as null because it was settled above; passing Ns would bring in the
    // node layer's own comparison, which disregards case.
    return ligarRaiz<T>(Doc, Tag, nullptr);
}

template <class T>
std::shared_ptr<T> carregarRaizNFSe(const QString& Arquivo, const char* Tag, const char* Ns)
{
    return ligarRaizNFSe<T>(carregarDocumento(Arquivo), Tag, Ns);
}

template <class T>
std::shared_ptr<T> lerRaizNFSe(const QString& Texto, const char* Tag, const char* Ns)
{
    return ligarRaizNFSe<T>(lerDocumento(Texto), Tag, Ns);
}

}  // namespace

namespace nfsexsd {
std::shared_ptr<TXMLListaNfse> LoadListaNfse(const QString& FileName)
{
    return carregarRaizNFSe<TXMLListaNfse>(FileName, "ListaNfse", NamespaceABRASF);
}
std::shared_ptr<TXMLListaNfse> LoadListaNfseFromXML(const QString& XML)
{
    return lerRaizNFSe<TXMLListaNfse>(XML, "ListaNfse", NamespaceABRASF);
}
}  // namespace nfsexsd

namespace nfsexsdNL {

// Takes the same ListaNfse root as LoadListaNfse3 below; the root does not tell the two apart, so
// the caller picks the class.
std::shared_ptr<TXMLListaNfse> LoadListaNfse(const QString& FileName)
{
    return carregarRaizNFSe<TXMLListaNfse>(FileName, "ListaNfse", nullptr);
}

std::shared_ptr<TXMLListaNfse3> LoadListaNfse3(const QString& FileName)
{
    return carregarRaizNFSe<TXMLListaNfse3>(FileName, "ListaNfse", nullptr);
}

std::shared_ptr<TXMLCancelarNfseResposta> LoadCancelarNfseResposta(const QString& FileName)
{
    return carregarRaizNFSe<TXMLCancelarNfseResposta>(FileName, "CancelarNfseResposta", nullptr);
}

std::shared_ptr<TXMLConsultarNfseRpsResposta> LoadConsultarNfseRpsResposta(const QString& FileName)
{
    return carregarRaizNFSe<TXMLConsultarNfseRpsResposta>(FileName, "ConsultarNfseRpsResposta", nullptr);
}

std::shared_ptr<TXMLConsultarNfseRpsResposta> LoadConsultarNfseRpsRespostaFromXML(const QString& XML)
{
    return lerRaizNFSe<TXMLConsultarNfseRpsResposta>(XML, "ConsultarNfseRpsResposta", nullptr);
}

std::shared_ptr<TXMLEnviarLoteRpsResposta> LoadEnviarLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaizNFSe<TXMLEnviarLoteRpsResposta>(XML, "EnviarLoteRpsResposta", nullptr);
}

// The tag is the one LoadTRetConsultarLoteRpsRespostaFromXML expects as well, but here the
// namespace is not looked at and the class returned is another.
std::shared_ptr<TXMLConsultarLoteRpsResposta> LoadConsultarLoteRpsResposta(const QString& FileName)
{
    return carregarRaizNFSe<TXMLConsultarLoteRpsResposta>(FileName, "ConsultarLoteRpsResposta", nullptr);
}

std::shared_ptr<TXMLConsultarLoteRpsResposta> LoadConsultarLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaizNFSe<TXMLConsultarLoteRpsResposta>(XML, "ConsultarLoteRpsResposta", nullptr);
}

}  // namespace nfsexsdNL

namespace retProcessamentoNFSE {

std::shared_ptr<TXMLTRetGerarNfseResposta> LoadTRetGerarNfseRespostaFromXML(const QString& XML)
{
    return lerRaizNFSe<TXMLTRetGerarNfseResposta>(XML, "GerarNfseResposta", NamespaceABRASF);
}

std::shared_ptr<TXMLTRetConsultarLoteRpsResposta> LoadTRetConsultarLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaizNFSe<TXMLTRetConsultarLoteRpsResposta>(XML, "ConsultarLoteRpsResposta", NamespaceABRASF);
}

}  // namespace retProcessamentoNFSE

namespace retEnviarLoteNFSE {
std::shared_ptr<TXMLTRetEnviarLoteRpsResposta> LoadTRetEnviarLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaizNFSe<TXMLTRetEnviarLoteRpsResposta>(XML, "EnviarLoteRpsResposta", NamespaceABRASF);
}
}  // namespace retEnviarLoteNFSE

namespace retConsSitLoteNFSE {
std::shared_ptr<TXMLTRetConsultarSituacaoLoteRpsResposta>
LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(const QString& XML)
{
    return lerRaizNFSe<TXMLTRetConsultarSituacaoLoteRpsResposta>(XML, "ConsultarSituacaoLoteRpsResposta",
                                                             NamespaceABRASF);
}
}  // namespace retConsSitLoteNFSE

namespace retCancelamentoNFSE {
// Unlike LoadCancelarNfseResposta in nfsexsdNL, this refuses a CancelarNfseResposta root outside
// the ABRASF namespace.
std::shared_ptr<TXMLTRetCancelarNfseResposta> LoadTRetCancelarNfseResposta(const QString& FileName)
{
    return carregarRaizNFSe<TXMLTRetCancelarNfseResposta>(FileName, "CancelarNfseResposta", NamespaceABRASF);
}
}  // namespace retCancelamentoNFSE

}  // namespace nfse
