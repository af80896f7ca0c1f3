/*
 * Each loader passes its file to carregarRaiz with the tag and namespace the document element must
 * carry, and the template argument fixes the class handed back.
 */
#include "nfe/binding/carregar_nfe.h"

namespace nfe {

std::shared_ptr<TXMLTNFe> LoadNFe(const QString& FileName)
{
    return carregarRaiz<TXMLTNFe>(FileName, "NFe", NamespaceNFe);
}

std::shared_ptr<TXMLTRetConsStatServ> LoadretConsStatServ(const QString& FileName)
{
    return carregarRaiz<TXMLTRetConsStatServ>(FileName, "retConsStatServ", NamespaceNFe);
}

// The tag decides what is accepted: a file whose document element is retConsReciNFe fails here and
// loads through LoadretConsReciNFe.
std::shared_ptr<TXMLTRetEnviNFe> LoadretEnviNFe(const QString& FileName)
{
    return carregarRaiz<TXMLTRetEnviNFe>(FileName, "retEnviNFe", NamespaceNFe);
}

std::shared_ptr<TXMLTRetConsReciNFe> LoadretConsReciNFe(const QString& FileName)
{
    return carregarRaiz<TXMLTRetConsReciNFe>(FileName, "retConsReciNFe", NamespaceNFe);
}

std::shared_ptr<TXMLTRetInutNFe> LoadretInutNFe(const QString& FileName)
{
    return carregarRaiz<TXMLTRetInutNFe>(FileName, "retInutNFe", NamespaceNFe);
}

namespace retConsSitNFeXsd {
// Defined inside the nested namespace that declares it; the header's using-declaration also makes
// it reachable as nfe::LoadretConsSitNFe.
std::shared_ptr<TXMLTRetConsSitNFe> LoadretConsSitNFe(const QString& FileName)
{
    return carregarRaiz<TXMLTRetConsSitNFe>(FileName, "retConsSitNFe", NamespaceNFe);
}
}  // namespace retConsSitNFeXsd

namespace retEnvEPEC_v100 {
std::shared_ptr<TXMLTRetEnvEvento> LoadretEnvEvento(const QString& FileName)
{
    return carregarRaiz<TXMLTRetEnvEvento>(FileName, "retEnvEvento", NamespaceNFe);
}
}  // namespace retEnvEPEC_v100

}  // namespace nfe
