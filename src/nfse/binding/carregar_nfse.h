#pragma once

// The root functions of the NFS-e documents and of the city halls' answers.
// Each parses its file, or the answer's text, into a document of its own and
// hands back the document element as its class; the document lives while
// the caller holds a node of it. A file that cannot be read, a text that is
// not well-formed, or a DOCTYPE fails with EDOMParseError; a document
// element of another name, or outside the namespace the root requires (its
// name as written, letter case included), with EIntfCastError. Nothing is
// caught here.

#include "nfse/binding/classes_nfse.h"

namespace nfse {

// ABRASF version 1: the list of issued NFS-e, in the ABRASF namespace.
namespace nfsexsd {
std::shared_ptr<TXMLListaNfse> LoadListaNfse(const QString& FileName);
std::shared_ptr<TXMLListaNfse> LoadListaNfseFromXML(const QString& XML);
}

// ABRASF version 2: every root in whatever namespace the city uses.
namespace nfsexsdNL {
// The first NFS-e of a stored list.
std::shared_ptr<TXMLListaNfse> LoadListaNfse(const QString& FileName);
// Every NFS-e of a stored list, by index.
std::shared_ptr<TXMLListaNfse3> LoadListaNfse3(const QString& FileName);
std::shared_ptr<TXMLCancelarNfseResposta> LoadCancelarNfseResposta(const QString& FileName);
std::shared_ptr<TXMLConsultarNfseRpsResposta> LoadConsultarNfseRpsResposta(const QString& FileName);
std::shared_ptr<TXMLConsultarNfseRpsResposta> LoadConsultarNfseRpsRespostaFromXML(const QString& XML);
std::shared_ptr<TXMLEnviarLoteRpsResposta> LoadEnviarLoteRpsRespostaFromXML(const QString& XML);
std::shared_ptr<TXMLConsultarLoteRpsResposta> LoadConsultarLoteRpsResposta(const QString& FileName);
std::shared_ptr<TXMLConsultarLoteRpsResposta> LoadConsultarLoteRpsRespostaFromXML(const QString& XML);
}  // namespace nfsexsdNL

// The standard city's answers, in the ABRASF namespace.
namespace retProcessamentoNFSE {
std::shared_ptr<TXMLTRetGerarNfseResposta> LoadTRetGerarNfseRespostaFromXML(const QString& XML);
std::shared_ptr<TXMLTRetConsultarLoteRpsResposta> LoadTRetConsultarLoteRpsRespostaFromXML(const QString& XML);
}  // namespace retProcessamentoNFSE

namespace retEnviarLoteNFSE {
std::shared_ptr<TXMLTRetEnviarLoteRpsResposta> LoadTRetEnviarLoteRpsRespostaFromXML(const QString& XML);
}

namespace retConsSitLoteNFSE {
std::shared_ptr<TXMLTRetConsultarSituacaoLoteRpsResposta>
LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(const QString& XML);
}

namespace retCancelamentoNFSE {
std::shared_ptr<TXMLTRetCancelarNfseResposta> LoadTRetCancelarNfseResposta(const QString& FileName);
}

}  // namespace nfse
