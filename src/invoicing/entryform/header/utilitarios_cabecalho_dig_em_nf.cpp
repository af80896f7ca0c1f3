/*
 * Writes a quote's stock reservation again from an order's items, keeps the record of the annulled
 * freight note, and answers whether an order lacks a total or mixes product kinds. The reservation
 * goes from the parameters to the order shown on the form, then to its items, and ends in one
 * header row followed by its lines. The annulled note lives in the engine's Devolucao(): methods
 * here take a copy, change it and hand it back, so nothing changes until DefinirNotaAnulada is
 * called. Two further methods open the exchange screen and fetch the training video's address.
 */
#include "invoicing/entryform/header/utilitarios_cabecalho_dig_em_nf.h"

#include "core/funcoes/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/consultas_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraorc.h"

void TUtilitariosCabecalhoDigEmNf::PRetornaReservasOrcamento()
{
    TSQLConnection* cn = m_.Conexao();
    const auto paraorc = TParametrosBO::getInstancia(cn)->BuscaParaorc();
    // Missing parameters count as 0, which ends the method just as a setting other than 1 or 2
    // does.
    const int gera = paraorc ? paraorc->GetGerareserva() : 0;
    if (gera != 1 && gera != 2)
        return;
    IVisaoDigEmNf& v = m_.Visao();
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = v.Texto(QStringLiteral("CodPedido")).trimmed();
    // This read and the parameter look-up stand outside the try, so their failures reach the
    // caller without the message about the quote's reservations.
    const auto cab = TPedidocDaoImpl(cn).RetornaPedido(filial, QStringLiteral("51"), pedido, false);
    if (!cab || cab->GetCodorc().trimmed().isEmpty())
        return;
    // Declared before the try because the catch needs it for its message.
    const QString orcamento = cab->GetCodorc();
    try {
        // The items must also belong to the customer shown on the form, not only to the order's
        // key. SEQUENCIA and then ID_ITEM fix the order in which the lines are written.
        const QList<TPedidoi> itens = TPedidoiDaoImpl(cn).RetornaLinhas(
            TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = :PE AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP AND "
                                        "CODCLIENTE = :PC"),
                         {{QStringLiteral("PE"), filial},
                          {QStringLiteral("PT"), QStringLiteral("51")},
                          {QStringLiteral("PP"), pedido},
                          {QStringLiteral("PC"), v.Texto(QStringLiteral("CodCliente")).trimmed()}}),
            QStringLiteral("SEQUENCIA, ID_ITEM"));
        TReservascDaoImpl reservas(cn);
        TReservasc reserva;
        reserva.SetCodreserva(reservas.ProximoCodigo());
        // The reservation carries today's date at midnight, without the time of day.
        reserva.SetDatareserva(QDateTime(relogio::hoje(), QTime(0, 0)));
        reserva.SetCodempresa(filial);
        reserva.SetCodvendedor(v.Texto(QStringLiteral("CodVendedor")).trimmed());
        reserva.SetCodcliente(v.Texto(QStringLiteral("CodCliente")).trimmed());
        reserva.SetUsuario(sessaoAtual::nomeUsuario());
        reserva.SetCodorc(orcamento);
        if (!reservas.Inserir(reserva))
            return;
        TReservasiDaoImpl linhas(cn);
        for (const TPedidoi& item : itens) {
            TReservasi linha;
            // Each line points to its header by the code taken from ProximoCodigo above, which is
            // why the header is inserted first.
            linha.SetCodreserva(reserva.GetCodreserva());
            linha.SetBaixado(QStringLiteral("N"));
            linha.SetCodprod(item.GetCodprod());
            linha.SetQuantidade(item.GetQuantidade());
            linha.SetPreco(item.GetPrecounit());
            linha.SetCodgrade(item.GetCodgrade());
            linha.SetSequencia(item.GetSequencia());
            if (!linhas.Inserir(linha))
                return;
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao retornar as reservas do Orçamento ") + orcamento
                        + QStringLiteral(".") + QLatin1Char('\r') + MensagemDe(e) + QLatin1Char('\r')
                        + NomeClasseDe(e));
    }
}

void TUtilitariosCabecalhoDigEmNf::PLimpaCTeAnulacao()
{
    auto nota = m_.Devolucao().NotaAnulada();
    nota.Numero.clear();
    nota.Serie.clear();
    nota.CodFornec.clear();
    nota.CodCliente.clear();
    nota.Nop.clear();
    nota.Chave.clear();
    // A default QDateTime is null, so the note has no date at all rather than an old one.
    nota.DataEmissao = QDateTime();
    nota.Valor = 0;
    m_.Devolucao().DefinirNotaAnulada(nota);
}

void TUtilitariosCabecalhoDigEmNf::PCarregaCTeAnulacao(const QString& CodEmpresa, const QString& NumeroNF,
                                                       const QString& Serie)
{
    try {
        const auto cte = digEmNf::CTeAnulacao(m_.Conexao(), CodEmpresa, NumeroNF, Serie);
        // Leaves before the record is copied, so a note loaded earlier stays in place.
        if (!cte)
            return;
        // Starts from the current record and not from an empty one, so a field that is not
        // assigned below keeps its value.
        auto nota = m_.Devolucao().NotaAnulada();
        nota.Numero = cte->Numero;
        nota.Serie = cte->Serie;
        nota.DataEmissao = cte->DataEmissao;
        nota.CodFornec = cte->CodFornec;
        nota.CodCliente = cte->CodCliente;
        nota.Nop = cte->Nop;
        nota.Chave = cte->Chave;
        nota.Valor = cte->Valor;
        // PLimpaCTeAnulacao does not reset these three, so in this class only another load
        // replaces them.
        nota.TotalIcm = cte->TotalIcm;
        nota.BaseIcm = cte->BaseIcm;
        nota.ContribuinteIcms = cte->ContribuinteIcms;
        m_.Devolucao().DefinirNotaAnulada(nota);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao carregar a nota de anulação utilizada.\r") + MensagemDe(e));
    }
}

bool TUtilitariosCabecalhoDigEmNf::FTotalPedidoNulo(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    // A blank key part answers false, meaning the total is not reported as missing. Spaces count
    // as blank here, but the query receives the arguments as they came.
    if (CodEmpresa.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return false;
    try {
        return TPedidocDaoImpl(m_.Conexao()).TotalPedidoNulo(CodEmpresa, TipoPedido, CodPedido);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + NomeClasseDe(e));
    }
}

bool TUtilitariosCabecalhoDigEmNf::FPedidoMisto(const QString& CodPedido, const QString& CodEmpresa,
                                                const QString& TipoPedido)
{
    // The arguments start with the order code, while FTotalPedidoNulo starts with the branch; all
    // are QString, so the compiler does not notice a swap. Unlike there, the test does not trim,
    // and a code made of spaces reaches the query.
    if (CodPedido.isEmpty() || CodEmpresa.isEmpty() || TipoPedido.isEmpty())
        return false;
    try {
        // A result of 0 or 1 gives false; from 2 on the order counts as mixed.
        return digEmNf::TiposProdutoPedido(m_.Conexao(), CodEmpresa, TipoPedido, CodPedido) > 1;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + NomeClasseDe(e));
    }
}

void TUtilitariosCabecalhoDigEmNf::btnTrocasClick() { TMotorDigEmNf::Dialogos().LancamentoDeTrocas(); }

QString TUtilitariosCabecalhoDigEmNf::EnderecoVideoTreinamento()
{
    QString url;
    // The address comes back through the last argument, which starts empty and stays so if the
    // call does not set it.
    PRetornaVideoTreinamento(m_.Conexao(), QStringLiteral("DIGEMNF"), url);
    return url;
}
