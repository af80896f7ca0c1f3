// The services of TGravacaoCabecalhoDigEmNf that the billing of the
// document calls on the entry form: the invoice-number settings, the quote's
// reservations, an invoice number already stored, the accounting look-ups.

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

// The numbering settings open only while OpcaoCab is empty; during a header operation the user
// gets an alert with the text of panel 1 in lower case.
void TGravacaoCabecalhoDigEmNf::BtModNFClick()
{
    if (!m_.Quadro().OpcaoCab().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Para acessar as configurações saia do modo de ") +
                                    m_.Visao().Painel(1).toLower() + QStringLiteral("."));
        return;
    }
    TMotorDigEmNf::Dialogos().ConfigurarNumeracaoNF(m_);
}

// Works from the order the engine holds and does nothing without one or when its quote code is
// blank. The branch in the filter is the order's own, not the logged one.
void TGravacaoCabecalhoDigEmNf::PExcluiReservaOrc()
{
    if (!m_.PedidoC() || m_.PedidoC()->GetCodorc().trimmed().isEmpty())
        return;
    const TCondicaoSQL daCotacao(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"),
                                 {{QStringLiteral("CODEMPRESA"), m_.PedidoC()->GetCodempresa()},
                                  {QStringLiteral("CODORC"), m_.PedidoC()->GetCodorc().trimmed()}});
    m_.Conexao()->ExecutarEmTransacao([&] {
        TReservascDaoImpl reservas(m_.Conexao());
        TReservasiDaoImpl itens(m_.Conexao());
        // The look-up is repeated after each deletion until nothing matches: a quote with two
        // reservations takes three look-ups. The loop therefore depends on Excluir removing the
        // row just found.
        while (const auto reserva = reservas.RetornaReservaPorFiltro(daCotacao, true)) {
            // The items go before their header; when GetItens gives null, only the header is
            // deleted.
            if (TColReservasi* lista = reserva->GetItens())
                for (TReservasi* item : lista->Itens())
                    itens.Excluir(*item);
            reservas.Excluir(reserva->GetCodreserva());
        }
    });
}

// Never returns normally: the free number is put in ProximoLivre before the throw, so a caller
// reads it after catching the exception.
void TGravacaoCabecalhoDigEmNf::NfSaidCUpdateError(const QString& NumNotaFiscal, const QString& Serie,
                                                   QString& ProximoLivre)
{
    TNfsaidcDao notas(m_.Conexao());
    const QString filial = sessaoAtual::codigoFilial();
    QString candidato = FStrZero(NumNotaFiscal.trimmed(), 8);
    // Steps by one until Busca finds no invoice of that branch, number and series. Starting at 123
    // with 123 and 124 stored, it stops at 125.
    while (notas.Busca(filial, candidato, Serie, false))
        candidato = FStrZero(QString::number(candidato.toLongLong() + 1), 8);
    ProximoLivre = candidato;
    throw Exception(QStringLiteral("O Nº de NF \"%1\" já foi cadastrado.\rFavor informar corretamente o nº de NF nas "
                                   "configurações.\rO próximo nº de NF disponível é %2.")
                        .arg(NumNotaFiscal, candidato));
}

