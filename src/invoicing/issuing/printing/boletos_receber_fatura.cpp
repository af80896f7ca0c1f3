// The issuing form's slip step on the invoice's receivables: their rows,
// the surcharge and bank data written on them, and the bank and wallet
// boxes of the form.
#include "core/db/sql_connection.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/printing/boletos_fatura.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "invoicing/issuing/printing/carteir_dao.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/docurec_dao.h"

// The query lives only for this call, so the rows are copied into docRec_. If opening it throws,
// docRec_ still holds the previous document's rows, since the clearing happens in lerDocRec.
void TBoletosFatura::PAbreDocuRec(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery q(m_.Conexao());
    TDocurecDao(m_.Conexao()).AbreParaBoletos(q, CodEmpresa, CodCliente, NumDocOrig);
    lerDocRec(q);
}

// The slip's surcharge is read here with the rest of the row: the
// receivables' own reader leaves that column to the writes that set it.
void TBoletosFatura::lerDocRec(TSQLQuery& q)
{
    // Clearing first means a document without receivables leaves an empty list, which
    // PImprimeBoleta tests before it takes the first row.
    docRec_.clear();
    // Both helpers read from the row the query stands on at the moment of the call, so they are
    // valid only inside the loop, before Next.
    const auto t = [&](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)).AsString(); };
    const auto n = [&](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)).AsFloat(); };
    for (; !q.Eof(); q.Next()) {
        TDocRec r;
        r.CodEmpresa = t("CODEMPRESA");
        r.CodCliente = t("CODCLIENTE");
        r.TipoDocto = t("TIPODOCTO");
        r.CodDocto = t("CODDOCTO");
        r.NumDocOrig = t("NUMDOCORIG");
        // The status is the one text column trimmed here; the others keep any padding the database
        // returns, so comparisons on them must allow for it.
        r.Situacao = t("SITUACAO").trimmed();
        r.Observacao = t("OBSERVACAO");
        r.CodBanco = t("CODBANCO");
        r.CodCart = t("CODCART");
        r.NossoNumero = t("NOSSONUMERO");
        r.Agencia = t("AGENCIA");
        r.Conta = t("CONTA");
        r.Dt_Vencimento = q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime();
        r.Dt_Emissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime();
        r.ValorDocto = n("VALORDOCTO");
        r.ValorDesc = n("VALORDESC");
        r.ValorPago = n("VALORPAGO");
        r.ValorDevol = n("VALORDEVOL");
        r.AcrescimoBoleto = n("ACRESCIMOBOLETO");
        r.Status_Boleto = q.FieldByName(QStringLiteral("STATUS_BOLETO")).AsInteger();
        docRec_ << r;
    }
}

void TBoletosFatura::GravaAcrescimoBoleto(const QString& CodEmpresa, const QString& NumOrdem, const QString& Prefixo,
                                          const QString& CodCliente)
{
    try {
        // The rate stays 0 when there is no payment form, the term is blank or the term is not
        // registered. The write still runs then and passes 0 as the surcharge.
        double taxa = 0;
        const TFormaPagamentoMovanta* forma = m_.Financeiro().FFormaPagamento();
        const QString prazo = forma ? forma->GetCondicao().GetCodPrazo().trimmed() : QString();
        if (!prazo.isEmpty())
            if (const std::unique_ptr<TCondpag> termo = TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(prazo))
                taxa = termo->GetTxemissaoboleto();
        TDocurecDao(m_.Conexao()).GravaAcrescimoBoleto(taxa, CodEmpresa, CodCliente, Prefixo + NumOrdem);
    } catch (const std::exception& e) {
        // The exception ends here, so PImprimeBoleta goes on to the bank choice.
        TMessageUtil::MostrarErro(QStringLiteral("Não foi possível gravar o acréscimo.\rMotivo: ") + MensagemDe(e));
    }
}

void TBoletosFatura::GravaAgenciaConta(const QString& CodEmpresa, const QString& NumOrdem, const QString& Prefixo,
                                       const QString& CodCliente, const QString& Agencia, const QString& Conta,
                                       const QString& CodBanco, const QString& CodCart)
{
    // Handled like the surcharge: an error is shown but not passed on, and the caller continues to
    // the slip routes with the account it already has in memory.
    try {
        TDocurecDao(m_.Conexao())
            .GravaContaBoleto(Agencia, Conta, CodBanco, CodCart, CodEmpresa, CodCliente, Prefixo + NumOrdem);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Não foi possível gravar a Agência e a Conta do banco.\rMotivo: ")
                                  + MensagemDe(e));
    }
}

void TBoletosFatura::PGravaNossoNumero(const QString& CodBanco, const QString& Carteira, const QString& NossoNumero,
                                       const QString& CodDocto, const QString& TipoDocto, const QString& CodCliente,
                                       const QString& CodEmpresa)
{
    // There is no catch here, unlike in the two writes above, so the caller must handle a failure.
    // The wallet is cut to three characters before it is trimmed and padded again: "9" becomes "9"
    // plus two spaces, and " 12345" becomes "12" plus one space.
    TDocurecDao(m_.Conexao())
        .GravaBancoBoleto(FStrZero(CodBanco.trimmed(), 4),
                          Carteira.left(3).trimmed().leftJustified(3, QLatin1Char(' ')), NossoNumero, CodEmpresa,
                          CodCliente, TipoDocto, CodDocto);
}

bool TBoletosFatura::BancoExit2()
{
    IVisaoFatura& v = m_.Visao();
    // A disabled box cannot be corrected by the clerk, so it is accepted unchecked and the focus
    // stays put.
    if (!v.Habilitado(QStringLiteral("CBxBanco")))
        return true;
    // Only the first four characters count as the bank code, so text may follow it in the box:
    // "0237 - NAME" is looked up as "0237".
    const QString banco = v.Texto(QStringLiteral("CBxBanco")).left(4).trimmed();
    // A blank bank is accepted without a query. Acceptance moves the focus on to the wallet box.
    if (banco.isEmpty()
        || TBancosDao(m_.Conexao()).ExisteBanco(banco)) {
        v.Focar(QStringLiteral("CbxCarteira"));
        return true;
    }
    // An unknown code brings the clerk back to the same box, and false tells a direct caller that
    // the bank was not accepted.
    TMessageUtil::MostrarInformacao(QStringLiteral("Banco não existente no cadastro. Favor informar um banco correto."));
    v.Focar(QStringLiteral("CBxBanco"));
    return false;
}

void TBoletosFatura::CBxBancoExit(bool UltimaTeclaEnter)
{
    // The result is dropped, because BancoExit2 has already moved the focus and shown its message.
    if (UltimaTeclaEnter)
        BancoExit2();
}

// Works like the bank check, but on three characters and without a result: a blank or registered
// wallet leaves the focus alone, and an unknown one shows a message and returns the focus to the
// box.
void TBoletosFatura::CarteiraExit2()
{
    IVisaoFatura& v = m_.Visao();
    if (!v.Habilitado(QStringLiteral("CbxCarteira")))
        return;
    const QString carteira = v.Texto(QStringLiteral("CbxCarteira")).left(3).trimmed();
    if (carteira.isEmpty()
        || TCarteirDao(m_.Conexao()).ExisteCarteira(carteira))
        return;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Carteira não existente no cadastro. Favor infomar uma carteira correta."));
    v.Focar(QStringLiteral("CbxCarteira"));
}

void TBoletosFatura::CbxCarteiraExit(bool UltimaTeclaEnter)
{
    if (UltimaTeclaEnter)
        CarteiraExit2();
}

// Runs the same check as CbxCarteiraExit, and so also reads the CbxCarteira box.
void TBoletosFatura::CarteiraExit(bool UltimaTeclaEnter)
{
    if (UltimaTeclaEnter)
        CarteiraExit2();
}
