#include "model/estoque/reservas/class_reserva.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/estoque/series/item_reserva_serie.h"
#include "model/estoque/reservas/reserva.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"

namespace {

// The settings are read afresh on the caller's connection at each call, as
// the reservation may run right after a screen changed them.
std::unique_ptr<TParametrosBO> parametrosDaReserva(TCustomConnection* Conexao)
{
    return TParametrosBO::NovaInstancia(dynamic_cast<TSQLConnection*>(Conexao));
}

std::unique_ptr<TParapdv> parapdvDaReserva(TCustomConnection* Conexao)
{
    return parametrosDaReserva(Conexao)->BuscaParapdv();
}

bool simNaReserva(const QString& Valor)
{
    return Valor == QLatin1String("S");
}

// Each row of the open query as a new model of class M; columns the query
// lacks keep the model's start values.
template <class M>
std::vector<std::unique_ptr<M>> lerModelosDaReserva(TQueryBdeDbExpress& Query)
{
    std::vector<std::unique_ptr<M>> linhas;
    if (Query.IsEmpty())
        return linhas;
    const db::TLeitorModelo leitor(db::TMapeamento::De(M::staticMetaObject), Query.Query(),
                                   db::ColunaAusente::Ignorar);
    for (; !Query.Eof(); Query.Next())
        linhas.emplace_back(leitor.template Novo<M>());
    return linhas;
}

}  // namespace

bool TClassReserva::ReservaEstoque(TCustomConnection* Conexao)
{
    const auto p = parapdvDaReserva(Conexao);
    return p && simNaReserva(p->GetReservaestoque());
}

bool TClassReserva::UsaReserva(TCustomConnection* Conexao)
{
    const auto p = parametrosDaReserva(Conexao)->BuscaParafat();
    return p && simNaReserva(p->GetUsareserva());
}

bool TClassReserva::ReservaAtiva(TCustomConnection* Conexao)
{
    return ReservaEstoque(Conexao) && UsaReserva(Conexao);
}

bool TClassReserva::ValidaReserva(TCustomConnection* Conexao)
{
    const auto p = parapdvDaReserva(Conexao);
    return p && simNaReserva(p->GetValidareserva());
}

bool TClassReserva::ExisteReservaPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                        const QString& CodPedido)
{
    if (CodPedido.isEmpty())
        return false;
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT COUNT(*) AS CONTADOR FROM RESERVASC WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("CONTADOR")).AsInteger() > 0;
}

bool TClassReserva::EhKit(TCustomConnection* Conexao, const QString& CodProd)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODKIT FROM KITPADRAO WHERE CODKIT = :CODKIT");
    q.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodProd);
    q.Open();
    return !q.IsEmpty();
}

bool TClassReserva::ProdutoGrade2(TCustomConnection* Conexao, const QString& CodProd)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("GRADE")).AsInteger() == 2;
}

QString TClassReserva::RetornaPrecoKit(TCustomConnection* Conexao)
{
    const auto p = parapdvDaReserva(Conexao);
    switch (p ? p->GetPrecokit() : 0) {
    case 2:
        return QStringLiteral("PRODUTO.PRECO2");
    case 3:
        return QStringLiteral("PRODUTO.PRECO3");
    case 4:
        return QStringLiteral("PRODUTO.PRECO4");
    default:
        return QStringLiteral("PRODUTO.PRECO");
    }
}

int TClassReserva::ProximoCodigoReserva(TCustomConnection* Conexao)
{
    try {
        TQueryBdeDbExpress q(Conexao);
        q.SQL() << QStringLiteral("SELECT GEN_ID(GEN_RESERVASC_ID, 1) AS CODRESERVA FROM RDB$DATABASE");
        q.Open();
        return q.FieldByName(QStringLiteral("CODRESERVA")).AsInteger();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter próximo código para reserva.\r") + MensagemDe(e));
    }
}

bool TClassReserva::TemEstoque(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodProd,
                               const QString& CodGrade, double Quantidade)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT ESTOQUE, QUANTBLOQUEADA FROM COMPPROD "
        "WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    double livre = 0;
    if (!q.IsEmpty())
        livre = q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat()
                - q.FieldByName(QStringLiteral("QUANTBLOQUEADA")).AsFloat();
    // Quantities are kept to four decimals: a sum of fractions that comes
    // out a hair under zero is no shortage.
    return TFuncoes::Arredondar(4, livre - Quantidade) >= 0;
}

bool TClassReserva::ValidaItem(TCustomConnection* Conexao, const QString& CodEmpresa, const TItemReserva& Item)
{
    return !ValidaReserva(Conexao) || VerificaEstoqueItem(Conexao, CodEmpresa, Item);
}

bool TClassReserva::VerificaEstoqueItem(TCustomConnection* Conexao, const QString& CodEmpresa,
                                        const TItemReserva& Item)
{
    if (EhKit(Conexao, Item.GetCodProd())) {
        for (const auto& c : RetornaItensKit(Conexao, Item.GetCodProd()))
            if (TemEstoque(Conexao, CodEmpresa, c->GetCodProd(), Item.GetCodGrade(), c->GetQuantidade()))
                return true;
        return false;
    }
    const QString grade = ProdutoGrade2(Conexao, Item.GetCodProd()) ? QStringLiteral("0000") : Item.GetCodGrade();
    return TemEstoque(Conexao, CodEmpresa, Item.GetCodProd(), grade, Item.GetQuantidade());
}

std::vector<std::unique_ptr<TItemReserva>> TClassReserva::RetornaItensKit(TCustomConnection* Conexao,
                                                                          const QString& CodKit)
{
    TQueryBdeDbExpress q(Conexao);
    // The price column is one of the program's four, chosen by the setting.
    q.SQL() << QStringLiteral(
                   "SELECT KITPADRAO.CODKIT, KITPADRAO.CODPROD, KITPADRAO.QUANTIDADE, %1 AS PRECO "
                   "FROM KITPADRAO JOIN PRODUTO ON PRODUTO.CODPROD = KITPADRAO.CODPROD "
                   "WHERE KITPADRAO.CODKIT = :CODKIT")
                   .arg(RetornaPrecoKit(Conexao));
    q.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodKit);
    q.Open();
    return lerModelosDaReserva<TItemReserva>(q);
}

void TClassReserva::GravaReservaPedido(TCustomConnection* Conexao, const QString& CodEmpresa,
                                       const QString& CodPedido, const QString& TipoPedido,
                                       const QString& CodCliente, bool UsaSerie)
{
    const int codigo = ProximoCodigoReserva(Conexao);

    const auto chave = [&](TQueryBdeDbExpress& q) {
        q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
        q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    };

    TReserva reserva(Conexao, UsaSerie);
    {
        TQueryBdeDbExpress q(Conexao);
        q.SQL() << QStringLiteral(
            "SELECT CODEMPRESA, DATAPEDIDO AS DATARESERVA, CODVENDEDOR, CODCLIENTE, USUARIO, CODPEDIDO "
            "FROM PEDIDOC WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA "
            "AND TIPOPEDIDO = :TIPOPEDIDO AND CODCLIENTE = :CODCLIENTE AND COALESCE(FATURADO, 'N') <> 'X'");
        chave(q);
        q.Open();
        if (q.IsEmpty())
            return;
        db::TLeitorModelo(db::TMapeamento::De(TReserva::staticMetaObject), q.Query(), db::ColunaAusente::Ignorar)
            .Ler(&reserva);
    }
    reserva.SetCodReserva(codigo);
    reserva.SetCodOrc({});

    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT AS PRECO, "
        "PEDIDOI.NUMSERIE, PEDIDOI.CONTRATO FROM PEDIDOI JOIN PEDIDOC ON PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO "
        "AND PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO "
        "AND PEDIDOC.CODCLIENTE = PEDIDOI.CODCLIENTE "
        "WHERE PEDIDOC.CODPEDIDO = :CODPEDIDO AND PEDIDOC.CODEMPRESA = :CODEMPRESA "
        "AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOC.CODCLIENTE = :CODCLIENTE "
        "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' "
        "ORDER BY PEDIDOI.ID_ITEM, PEDIDOI.SEQUENCIA");
    chave(q);
    q.Open();
    for (auto& item : lerModelosDaReserva<TItemReservaSerie>(q)) {
        if (!ValidaItem(Conexao, CodEmpresa, *item))
            continue;
        if (UsaSerie)
            reserva.AdicionarSerie(std::move(item));
        else
            reserva.Adicionar(std::make_unique<TItemReserva>(*item));
    }
    GravaReserva(Conexao, reserva);
}

void TClassReserva::GravaReserva(TCustomConnection* Conexao, const TReserva& Reserva)
{
    {
        TQueryBdeDbExpress q(Conexao);
        q.SQL() << QStringLiteral(
            "INSERT INTO RESERVASC (CODRESERVA, DATARESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, USUARIO, "
            "CODPEDIDO, CODORC) VALUES (:CODRESERVA, :DATARESERVA, :CODEMPRESA, :CODVENDEDOR, :CODCLIENTE, "
            ":USUARIO, :CODPEDIDO, :CODORC)");
        db::TVinculadorModelo(db::TMapeamento::De(TReserva::staticMetaObject), q.Params()).Vincular(&Reserva);
        q.ExecSQL();
    }

    const bool serie = Reserva.UsaSerie();
    TQueryBdeDbExpress q(Conexao);
    if (serie)
        q.SQL() << QStringLiteral(
            "INSERT INTO RESERVASISERIES (CODRESERVA, CODPROD, NUMSERIE, QUANTIDADE, PRECO, BAIXADO, CODGRADE, "
            "CONTRATO) VALUES (:CODRESERVA, :CODPROD, :NUMSERIE, :QUANTIDADE, :PRECO, :BAIXADO, :CODGRADE, "
            ":CONTRATO)");
    else
        q.SQL() << QStringLiteral(
            "INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, PRECO, BAIXADO, CODGRADE) "
            "VALUES (:CODRESERVA, :CODPROD, :QUANTIDADE, :PRECO, :BAIXADO, :CODGRADE)");
    const db::TVinculadorModelo linha(
        db::TMapeamento::De(serie ? TItemReservaSerie::staticMetaObject : TItemReserva::staticMetaObject),
        q.Params());
    for (int i = 0; i < Reserva.Count(); ++i) {
        if (serie)
            linha.Vincular(Reserva.GetItemSerie(i));
        else
            linha.Vincular(Reserva.GetItem(i));
        q.ParamByName(QStringLiteral("CODRESERVA")).SetAsInteger(Reserva.GetCodReserva());
        q.ExecSQL();
    }
    // Written here, not through the reservation DAOs: a run reads them again.
    TReservascDaoImpl::EsquecerCabecalhos(Conexao);
    TReservasiDaoImpl::EsquecerReservas(Conexao);
}
