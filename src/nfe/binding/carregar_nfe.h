#pragma once

// The loaders of the NF-e document and of the authority's answer files. Each
// reads its file afresh into a document of its own and hands back the
// document element as its class; the document lives while the caller holds
// a node of it. A file that cannot be read or parsed, or that carries a
// DOCTYPE, fails with EDOMParseError; a document element of another tag, or
// outside the NF-e namespace, with EIntfCastError (the authority exchange
// tells a lot-result answer from a lot-receipt answer by this).

#include "nfe/binding/classes_nfe.h"

namespace nfe {

// A stored NF-e, for its DANFE; a processed NF-e (nfeProc) is refused.
std::shared_ptr<TXMLTNFe> LoadNFe(const QString& FileName);

std::shared_ptr<TXMLTRetConsStatServ> LoadretConsStatServ(const QString& FileName);
std::shared_ptr<TXMLTRetEnviNFe> LoadretEnviNFe(const QString& FileName);
std::shared_ptr<TXMLTRetConsReciNFe> LoadretConsReciNFe(const QString& FileName);
std::shared_ptr<TXMLTRetInutNFe> LoadretInutNFe(const QString& FileName);

namespace retConsSitNFeXsd {
std::shared_ptr<TXMLTRetConsSitNFe> LoadretConsSitNFe(const QString& FileName);
}
using retConsSitNFeXsd::LoadretConsSitNFe;

namespace retEnvEPEC_v100 {
std::shared_ptr<TXMLTRetEnvEvento> LoadretEnvEvento(const QString& FileName);
}
using retEnvEPEC_v100::LoadretEnvEvento;

}  // namespace nfe
