#include "nfe/registro_nfe.h"

#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "nfe/generator/gerar_xml_nfe.h"

void registrarNfe()
{
    // The entry form asks for the register gaps of an NF-e before issuing.
    Registro<TValidacaoCadastrosNFe>::registrar(
        [](TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente) {
            QString mensagens;
            return TClassGerarXmlNfe::FValidaCadastrosNFe(Conexao, CodEmpresa, mensagens, {}, {}, CodCliente);
        });
}
