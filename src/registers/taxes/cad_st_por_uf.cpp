/*
 * Moves a product's per-state ST rows between the grid's data set and the DAO. Gravar copies the
 * whole data set into a list and hands it over in one call, while CriarPadrao hands over one
 * template row and the list of destination states. Both wrap a failure in a message for the user,
 * whereas RetornarLista lets it through as it comes.
 */
#include "registers/taxes/cad_st_por_uf.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/impostos/difal/st_por_uf_dao.h"
#include "registers/taxes/estados_destino.h"

using namespace Qt::Literals::StringLiterals;

TCadSTPorUF::TCadSTPorUF(TSQLConnection* Conexao)
    : dao_(std::make_unique<TSTPorUFDao>(Conexao ? Conexao : TConexao::getInstancia()->GetConexao()))
{
}

// Defined here because the header only forward-declares TSTPorUFDao, and unique_ptr needs the
// complete type to delete it.
TCadSTPorUF::~TCadSTPorUF() = default;

std::unique_ptr<TColSTporUF> TCadSTPorUF::RetornarLista(const QString& CodProd)
{
    return dao_->RetornarLista(CodProd);
}

bool TCadSTPorUF::Gravar(TClientDataSet& DataSet)
{
    TColSTporUF lista;
    DataSet.First();
    for (; !DataSet.Eof(); DataSet.Next()) {
        auto* linha = new TSTporUF;
        linha->SetCodProd(DataSet.FieldByName(u"CODPROD"_s).AsString());
        linha->SetUF(DataSet.FieldByName(u"UF"_s).AsString());
        linha->SetPercBase(DataSet.FieldByName(u"PERCBASE"_s).AsFloat());
        linha->SetMVA(DataSet.FieldByName(u"MVA"_s).AsFloat());
        linha->SetAliquota(DataSet.FieldByName(u"ALIQUOTA"_s).AsFloat());
        linha->SetAliquotaFCP(DataSet.FieldByName(u"ALIQUOTAFCP"_s).AsFloat());
        lista.Adicionar(linha);
    }
    // Rewinding before the write leaves the grid on its first row even when the write fails.
    DataSet.First();
    try {
        return dao_->GravarLista(lista);
    } catch (const std::exception& e) {
        throw Exception(u"Desculpe, houve uma falha ao gravar as alterações.\r"_s + MensagemDe(e));
    }
}

void TCadSTPorUF::CriarPadrao(const QString& CodProd)
{
    // Replaced before the write, so after a failure Padrao() already gives the new template.
    padrao_ = std::make_unique<TSTporUF>();
    padrao_->SetCodProd(CodProd);
    try {
        dao_->GravarParaEstados(*padrao_, EstadosDestino());
    } catch (const std::exception& e) {
        throw Exception(u"Desculpe, houve uma falha ao preencher a lista de estados\r"_s + MensagemDe(e));
    }
}
