#include "model/pedidos/pedido/class_controle_pedido.h"

#include "core/sessao/sessao_atual.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

TSQLConnection* conexaoOuCompartilhada(TSQLConnection* Conexao)
{
    return Conexao ? Conexao : TConexao::get()->GetConexao();
}

const QString kCondicaoPedido = QStringLiteral(
    " WHERE CODEMPRESA = :PCodEmpresa AND TIPOPEDIDO = :PTipoPedido AND CODPEDIDO = :PCodPedido "
    "AND CODCLIENTE = :PCodCliente");

void bindPedido(TSQLQuery& Query, const TDadosPedido& Dados)
{
    Query.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Dados.CodEmpresa);
    Query.ParamByName(QStringLiteral("PTipoPedido")).SetAsString(Dados.TipoPedido);
    Query.ParamByName(QStringLiteral("PCodPedido")).SetAsString(Dados.CodPedido);
    Query.ParamByName(QStringLiteral("PCodCliente")).SetAsString(Dados.CodCliente);
}

}  // namespace

TClassControlePedido::TClassControlePedido(const TDadosPedido& Dados, TSQLConnection* Conexao)
    : conexao_(conexaoOuCompartilhada(Conexao)), dados_(Dados)
{
}

void TClassControlePedido::RetornaStatus(TStatusPedido& Status)
{
    Status = TStatusPedido{};
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PEDIDOC.REGISTROEMUSO, PEDIDOC.USADOPOR FROM PEDIDOC") + kCondicaoPedido;
    bindPedido(q, dados_);
    q.Open();
    if (!q.Eof()) {
        Status.RegistroEmUso = q.FieldByName(QStringLiteral("REGISTROEMUSO")).AsString();
        Status.UsadoPor = q.FieldByName(QStringLiteral("USADOPOR")).AsString();
    }
    q.Close();
}

bool TClassControlePedido::MarcaEmUso()
{
    int marcados = 0;
    conexao_->ExecutarEmTransacaoPropria([&] {
        TSQLQuery u(conexao_);
        u.SQL() << QStringLiteral("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = :PUsuario") + kCondicaoPedido +
                       QStringLiteral(" AND (REGISTROEMUSO IS NULL OR REGISTROEMUSO <> 'S' OR USADOPOR = :PUsuario)");
        bindPedido(u, dados_);
        u.ParamByName(QStringLiteral("PUsuario")).SetAsString(dados_.Usuario);
        u.ExecSQL();
        marcados = u.RowsAffected();
    });
    return marcados > 0;
}

void TClassControlePedido::LiberaRegistrosUsuario(const QString& Usuario, TSQLConnection* Conexao)
{
    try {
        TSQLConnection* conexao = conexaoOuCompartilhada(Conexao);
        const QString filial = sessaoAtual::codigoFilial();
        conexao->ExecutarEmTransacaoPropria([&] {
            TSQLQuery u(conexao);
            u.SQL() << QStringLiteral("UPDATE PEDIDOC SET REGISTROEMUSO = 'N', USADOPOR = '' "
                                      "WHERE USADOPOR = :PUsuario AND CODEMPRESA = :PCodEmpresa");
            u.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
            u.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(filial);
            u.ExecSQL();
        });
    } catch (const std::exception&) {
        // A failed release never stops the clerk: the marks stay until the
        // next release.
    }
}
