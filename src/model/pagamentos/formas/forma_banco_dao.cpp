/*
 * Writes the bank side of a sale's payment: it posts deposits in the bank book, removes the
 * postings of an earlier billing and keeps copies of bank lines in ENCEFATBANCO by order. The
 * writers that take a whole payment walk its bank lines in order and turn a failure into one
 * message with its cause. Depositing and deleting both resolve the account's branch first, so an
 * account without one stops them. A deposit draws a new posting number, while deleting and copying
 * go by the number the line already carries.
 */
#include "model/pagamentos/formas/forma_banco_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pagamentos/bancos/contas_dao.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/bancos/moviban.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

namespace {

// An account registered for every branch.
const QString kTodasFiliais = QStringLiteral("ZZ");

}  // namespace

void TFormaBancoDAO::GravarEncefatBanco(const TFormaPagamentoMovanta& FormaAnterior)
{
    try {
        const TFormaBanco& bancos = FormaAnterior.Bancos();
        for (int i = 0; i < bancos.Count(); ++i) {
            const TFormaBanco& linha = *bancos.GetItem(i);
            // The branch is part of the key by which RetornarEncefatBanco finds the copies, so the
            // mark for all branches is replaced by a real one: a "ZZ" line of a composite of
            // branch "01" is kept under "01".
            const QString codEmpresa =
                linha.GetCodEmpresa() == kTodasFiliais ? FormaAnterior.CodEmpresa : linha.GetCodEmpresa();
            // The origin document is taken apart by position, two characters of type and up to
            // eight of code: "PV00001234" gives "PV" and "00001234". Characters after the tenth
            // are dropped, and a text of two characters or fewer gives an empty code.
            GravarEncefatBancoLinha(codEmpresa, linha.GetNumDocOrig().left(2), linha.GetNumDocOrig().mid(2, 8), linha);
        }
    } catch (const std::exception& e) {
        // The first line that fails ends the loop, so the lines after it are not copied.
        pagamentos::FalhaComMotivo(
            QStringLiteral("Falha ao gravar tabela de movimentação bancária, EnceFatBanco. Motivo: %s"), e);
    }
}

// Looks for the copy first and inserts only when no row has the same seven key values. Repeating
// the call therefore keeps the first copy as it was, even if the line's value, date or history has
// changed since.
void TFormaBancoDAO::GravarEncefatBancoLinha(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido, const TFormaBanco& Linha)
{
    // Binds the seven key parameters for both the lookup and the insert, so the key tested and the
    // key written cannot differ. Both statements have to keep these parameter names.
    const auto chave = [&](TQueryBdeDbExpress& q) {
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
        q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
        q.ParamByName(QStringLiteral("PCODBANCO")).SetAsString(Linha.GetCodBanco());
        q.ParamByName(QStringLiteral("PCODAGEN")).SetAsString(Linha.GetCodAgen());
        q.ParamByName(QStringLiteral("PCONTA")).SetAsString(Linha.GetConta());
        q.ParamByName(QStringLiteral("PNUMORD")).SetAsString(Linha.GetNumOrd());
    };
    {
        TQueryBdeDbExpress q(conexao_);
        q.SQL() << QStringLiteral(
            "SELECT CODEMPRESA FROM ENCEFATBANCO WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO "
            "AND CODPEDIDO = :PCODPEDIDO AND CODBANCO = :PCODBANCO AND CODAGEN = :PCODAGEN "
            "AND CONTA = :PCONTA AND NUMORD = :PNUMORD");
        chave(q);
        q.Open();
        if (!q.IsEmpty())
            return;
    }
    TQueryBdeDbExpress q(conexao_);
    q.SQL() << QStringLiteral(
        "INSERT INTO ENCEFATBANCO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODBANCO, CODAGEN, CONTA, NUMORD, "
        "DATAMOV, VALORMOV, NUMDOC, HISTORICO) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODBANCO, "
        ":PCODAGEN, :PCONTA, :PNUMORD, :PDATAMOV, :PVALORMOV, :PNUMDOC, :PHISTORICO)");
    chave(q);
    // The line has only a date, so the movement is stored at midnight of that day.
    q.ParamByName(QStringLiteral("PDATAMOV")).SetAsDateTime(QDateTime(Linha.GetDataMov(), QTime(0, 0)));
    q.ParamByName(QStringLiteral("PVALORMOV")).SetAsFloat(Linha.GetValorMov());
    q.ParamByName(QStringLiteral("PNUMDOC")).SetAsString(Linha.GetNumDoc());
    q.ParamByName(QStringLiteral("PHISTORICO")).SetAsString(Linha.GetHistorico());
    q.ExecSQL();
}

void TFormaBancoDAO::ExcluirMovimentosBanco(const TFormaPagamentoMovanta& FormaAnterior)
{
    try {
        TMovibanDao movimentos(conexao_);
        const TFormaBanco& bancos = FormaAnterior.Bancos();
        for (int i = 0; i < bancos.Count(); ++i) {
            const TFormaBanco& linha = *bancos.GetItem(i);
            // A line without a posting number has no movement to delete. Skipping it before the
            // account is resolved also keeps it from failing on an account that has no branch.
            if (linha.GetNumOrd().isEmpty())
                continue;
            QString empresa;
            int reduzido = 0;
            // The movement's branch is resolved as GravarDepositos resolved it when posting, from
            // the account and not from the line. The two must go on agreeing, or the movement
            // would be sought under another branch.
            RetornaEmpresaConta(linha.GetCodBanco(), linha.GetCodAgen(), empresa, reduzido, linha.GetConta());
            movimentos.Excluir(empresa, FormaAnterior.CodEmpresa, linha.GetCodBanco(), linha.GetCodAgen(),
                               linha.GetConta(), linha.GetNumOrd());
        }
    } catch (const std::exception& e) {
        pagamentos::FalhaComMotivo(
            QStringLiteral("Falha ao excluir movimentação bancária, tabela moviban. Motivo: %s"), e);
    }
}

void TFormaBancoDAO::GravarDepositos(const QString& CodEmpresa, const QString& CodEmpresaOrigem,
                                     const QString& TipoPedido, const QString& CodPedido, const QString& Usuario,
                                     const QString& NumeroNF, const TFormaPagamentoMovanta& Forma,
                                     const QDate& DataMov)
{
    Q_UNUSED(CodEmpresa);
    Q_UNUSED(Usuario);
    try {
        TMovibanDao movimentos(conexao_);
        // Names the document shown in the history: invoice 1234 of series 1 gives "NF 1234/1", and
        // without an invoice number order PV 00001234 gives "PV 00001234".
        const QString referencia = NumeroNF.isEmpty()
                                       ? TipoPedido + QLatin1Char(' ') + CodPedido
                                       : QStringLiteral("NF ") + NumeroNF + QLatin1Char('/') + Forma.Serie;
        const TFormaBanco& bancos = Forma.Bancos();
        for (int i = 0; i < bancos.Count(); ++i) {
            const TFormaBanco& linha = *bancos.GetItem(i);
            // A line of zero makes no posting, uses up no posting number and does not need its
            // account to have a branch.
            if (linha.GetValorMov() == 0)
                continue;
            TMoviban m;
            QString empresa;
            int reduzido = 0;
            // Raises for an account without a branch, so this comes before a posting number is
            // drawn for the line.
            RetornaEmpresaConta(linha.GetCodBanco(), linha.GetCodAgen(), empresa, reduzido, linha.GetConta());
            m.SetCodempresa(empresa);
            m.SetCtcontab(reduzido);
            m.SetCodbanco(linha.GetCodBanco());
            m.SetCodagen(linha.GetCodAgen());
            m.SetConta(linha.GetConta());
            m.SetNumdoc(linha.GetNumDoc());
            m.SetDatamov(QDateTime(DataMov, QTime(0, 0)));
            QString numOrd;
            // Each posted line draws its own number. It goes into the movement only; the line of
            // the composite is const and keeps the number it had.
            GerarNumOrd(numOrd);
            m.SetNumord(numOrd);
            QString tipo;
            RetornaTipoLancamentoDeposito(tipo);
            m.SetTipolanc(tipo);
            m.SetDc(QStringLiteral("C"));
            m.SetValormov(linha.GetValorMov());
            m.SetConciliado(QStringLiteral("N"));
            m.SetLancavulso(QStringLiteral("S"));
            m.SetCodmoeda(QStringLiteral("01"));
            QString historico;
            MontarHistorico(linha.GetHistorico(), referencia, historico);
            // The cut to 60 characters comes after the reference is added, so with a long history
            // it is the end of the reference that is lost. MontarHistorico still recognises such a
            // text later, since it looks only for the opening parenthesis.
            m.SetHistorico(historico.left(60));
            m.SetDatahora(relogio::agora());
            // Type and code are joined without a blank, unlike in the reference above. This is the
            // layout GravarEncefatBanco splits by position, which works only while the type has
            // two characters.
            m.SetNumdocorig(TipoPedido + CodPedido);
            m.SetCodEmpresaOrigem(CodEmpresaOrigem);
            movimentos.Inserir(m);
        }
    } catch (const std::exception& e) {
        pagamentos::FalhaComMotivo(QStringLiteral("Falha ao gravar deposito bancário. Motivo: %s"), e);
    }
}

void TFormaBancoDAO::RetornaEmpresaConta(const QString& CodBanco, const QString& CodAgen, QString& CodEmpresa,
                                         int& CodigoReduzido, const QString& Conta)
{
    // Conta stands last in this method's parameters but before the two results in the call. The
    // callers here pass an empty CodEmpresa, so no earlier value can be taken for the account's
    // branch in the test that follows.
    TContasDao(conexao_).RetornaEmpresaConta(CodBanco, CodAgen, Conta, CodEmpresa, CodigoReduzido);
    if (CodEmpresa.isEmpty())
        throw Exception(QStringLiteral("O código da empresa não foi informado no cadastro de contas bancárias.\r"
                                       "Favor incluir o código para o banco %1, agência %2 e conta %3, para que, "
                                       "possa concluir a venda.")
                            .arg(CodBanco, CodAgen, Conta));
}

void TFormaBancoDAO::MontarHistorico(const QString& Historico, const QString& Referencia, QString& Result)
{
    // Everything from the first parenthesis on counts as an old reference: "Deposito (PV
    // 00001234)" with the reference "NF 55/1" becomes "Deposito (NF 55/1)". A parenthesis at
    // position 0 is not cut, as nothing would be left of the history.
    const int parentese = Historico.indexOf(QLatin1Char('('));
    // The text before the reference is trimmed too, so writing the same
    // history again gives the same text.
    const QString base = (parentese > 0 ? Historico.left(parentese) : Historico).trimmed();
    // The outer trim matters for an empty history, where it removes the leading blank and leaves
    // just "(NF 55/1)".
    Result = (base + QStringLiteral(" (") + Referencia + QLatin1Char(')')).trimmed();
}

void TFormaBancoDAO::GerarNumOrd(QString& Result)
{
    // Number 1234 becomes "000000001234". The fixed width makes the numbers sort as text in their
    // numeric order.
    Result = FStrZero(QString::number(TProceduresBD::get()->GerarNumOrd()), 12);
}

void TFormaBancoDAO::RetornaTipoLancamentoDeposito(QString& Result)
{
    const auto parafat = TParametrosBO::get()->RetornaParafat();
    // Without billing parameters the kind is empty, and GravarDepositos goes on with that empty
    // kind instead of stopping.
    Result = parafat ? parafat->GetTipolandepositopdv() : QString();
}

QList<TFormaBancoDAO::TMovimentoGuardado> TFormaBancoDAO::RetornarEncefatBanco(const QString& CodEmpresa,
                                                                              const QString& TipoPedido,
                                                                              const QString& CodPedido)
{
    QList<TMovimentoGuardado> movimentos;
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODBANCO, CODAGEN, CONTA, NUMORD, DATAMOV, VALORMOV, "
                       "NUMDOC, HISTORICO FROM ENCEFATBANCO WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                       "AND CODPEDIDO = :CODPEDIDO"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPEDIDO"), CodPedido}});
    for (const QVariantHash& l : linhas) {
        TMovimentoGuardado m;
        m.CodEmpresa = db::TextoDaLinha(l, QStringLiteral("CODEMPRESA"));
        m.TipoPedido = db::TextoDaLinha(l, QStringLiteral("TIPOPEDIDO"));
        m.CodPedido = db::TextoDaLinha(l, QStringLiteral("CODPEDIDO"));
        m.CodBanco = db::TextoDaLinha(l, QStringLiteral("CODBANCO"));
        m.CodAgen = db::TextoDaLinha(l, QStringLiteral("CODAGEN"));
        m.Conta = db::TextoDaLinha(l, QStringLiteral("CONTA"));
        m.NumOrd = db::TextoDaLinha(l, QStringLiteral("NUMORD"));
        m.NumDoc = db::TextoDaLinha(l, QStringLiteral("NUMDOC"));
        m.Historico = db::TextoDaLinha(l, QStringLiteral("HISTORICO"));
        // A row without a date gives an invalid QDateTime, which the caller has to test for.
        m.DataMov = l.value(QStringLiteral("DATAMOV")).toDateTime();
        m.ValorMov = db::RealDaLinha(l, QStringLiteral("VALORMOV"));
        movimentos << m;
    }
    return movimentos;
}

void TFormaBancoDAO::ExcluirEncefatBanco(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // The condition is the one RetornarEncefatBanco reads by, so all the copies it would return
    // are removed together. A caller that still needs them must read them first.
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM ENCEFATBANCO WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                   "AND CODPEDIDO = :CODPEDIDO"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                     {QStringLiteral("CODPEDIDO"), CodPedido}});
}
