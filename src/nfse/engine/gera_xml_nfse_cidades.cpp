#include "nfse/engine/gera_xml_nfse_cidades.h"

#include "core/funcoes/registro.h"

void TClassGeraXMLNFSeNaoImplementada::ProcessarEmissao() { registroDetalhe::naoImplementada(); }

void TClassGeraXMLNFSeNaoImplementada::GerarXMLCancelamentoNFSe(const QString&, const QString&, const QString&,
                                                               const QString&)
{
    registroDetalhe::naoImplementada();
}
