#include "core/esquema/consultas_pre_venda.h"

#include "core/conexao/query_bde_dbexpress.h"

TConsultasPreVenda::TConsultasPreVenda(TCustomConnection* Conexao) : conexao_(Conexao) {}

TConsultasPreVenda::~TConsultasPreVenda() = default;

bool TConsultasPreVenda::CodigoUsado(const QString& CodEmpresa, const QString& CodPedido)
{
    if (!usado_) {
        usado_ = std::make_unique<TQueryBdeDbExpress>(conexao_);
        usado_->SQL() << QStringLiteral(" Select CodPedido From PedidoC              Where CodEmpresa = :CodEmpresa "
                                        "              And TipoPedido = '55'                    And CodPedido  = "
                                        ":CodPedido "
                                        "           ");
    }
    TQueryBdeDbExpress& q = *usado_;
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CodPedido")).SetAsString(CodPedido);
    q.Open();
    const bool usado = !q.IsEmpty();
    q.Close();
    return usado;
}

int TConsultasPreVenda::MaiorCodigo(const QString& CodEmpresa)
{
    TQueryBdeDbExpress q(conexao_);
    q.SQL() << QStringLiteral(" Select Coalesce(Max(CodPedido),0) As CodPedido from PedidoC  Where TipoPedido = '55' "
                              "                                     and CodPedido not like '%P%' "
                              "                           ");
    if (!CodEmpresa.isEmpty()) {
        q.SQL() << QStringLiteral(" And CodEmpresa = :pCodEmpresa ");
        q.ParamByName(QStringLiteral("pCodEmpresa")).SetAsString(CodEmpresa);
    }
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CodPedido")).AsInteger();
}
