// Whether the bank slips of a billed invoice are issued: the payment's
// term, the installation's slip-after-billing setting (the installation's
// or the branch's), the terms that never issue slips; then the bank choice
// of the slip printer for the invoice's receivables.
#include "invoicing/issuing/printing/boletos_fatura.h"

#include "core/db/database.h"
#include "core/log/log_arquivo.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/boleto/acbr_boleto_controller.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/boleto/titulo_boleto.h"
#include "model/pagamentos/titulos/docurec.h"
#include "platform/ini_file.h"
#include "support/impressao_texto_teste.h"
#include "support/lista_inconsistencias_gravada.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "invoicing/issuing/run/execucao_fatura.h"

#include <QFile>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <optional>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_printing_boletos_fatura_test {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The bank choice the clerk cancels; what it was asked is kept.
struct ServicosBoletoFalsos : IServicosBoleto {
    // One entry is added for each call of FDefineBancoBoleto, so an empty list means the bank was
    // not asked for and two entries would show that it was asked twice. Tests that run several
    // cases clear it between them.
    QStringList escolhas;
    // The account chosen; none: the clerk cancels.
    std::optional<TContaBoleto> conta;
    // Not the invoice's choice.
    bool FEscolheConta(const QString&, int, TContaBoleto&) override { return false; }
    // Asked as the slips' count, "|" and "M" (pre-printed) or "L".
    bool FDefineBancoBoleto(int QtdeDocumentos, bool Matricial, TContaBoleto& Conta) override
    {
        escolhas << QString::number(QtdeDocumentos) + (Matricial ? QStringLiteral("|M") : QStringLiteral("|L"));
        // A cancel leaves the caller's account untouched and returns false. With conta set, the
        // account is copied out and the answer is true.
        if (conta)
            Conta = *conta;
        return conta.has_value();
    }
    // "I" lets the print go on and "C" cancels it. The default is a cancel, so a test that expects
    // slips to come out has to set "I" first.
    QString destino = QStringLiteral("C");
    QString EscolheDestino() override { return destino; }
    QList<TEmailBoleto> emails;
    QStringList EnviarEmails(const QList<TEmailBoleto>& Mensagens) override
    {
        // The answer holds one empty text per message, so it has the same length as the list that
        // was sent.
        emails << Mensagens;
        return QStringList(Mensagens.size(), QString());
    }
    // The outer list has one entry per print call, the inner one the slips of that call. This is
    // what tells one booklet of two slips (sizes 1 and 2) from two prints of one slip each.
    std::vector<std::vector<TgbTitulo>> impressos;
    void ImprimirBoletos(const std::vector<TgbTitulo>& Titulos, const QString&, bool) override
    {
        // The slips are copied, so a test can still read them after the printer object that built
        // them is gone.
        impressos.push_back(Titulos);
    }
};

// The size of the general log file, once what was logged is written.
qint64 tamanhoLog()
{
    // The log is opened again in this test's program folder.
    LiberarLogArquivo();
    const QString nome = GetLogArquivo()->GetNomeArquivo();
    // The size is read after the wait. Lines still queued would otherwise be written past the
    // returned offset and be taken for lines of the run that follows.
    AguardarGravacaoLog();
    return QFileInfo(nome).size();
}

// The texts the issuing form logged after byte Desde of the general log.
QStringList linhasLog(qint64 Desde)
{
    // What the run logged may still be queued, so the wait comes before the file is opened.
    AguardarGravacaoLog();
    QFile f(GetLogArquivo()->GetNomeArquivo());
    // A log that cannot be opened or positioned gives an empty list, which fails the callers'
    // checks on the number of lines or on their texts.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(Desde))
        return {};
    QStringList textos;
    for (const QString& linha : QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))) {
        // Lines without the form's marker are skipped. The closing bracket is searched from the
        // marker onward, so an earlier bracket on the line does not count, and the 2 steps over "]
        // ": "[TFFatura x] FDefineBancoBoleto" yields "FDefineBancoBoleto".
        const qsizetype remetente = linha.indexOf(QLatin1String("[TFFatura "));
        if (remetente >= 0)
            textos << linha.mid(linha.indexOf(QLatin1String("] "), remetente) + 2);
    }
    return textos;
}

// Fixture with one order, an engine and a payment of term "003", the starting point from which
// slips are due once the settings allow them. It adds no receivables, which is why the bank choice
// is asked for 0 documents in its tests.
class BoletosFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(1);
        criaMotor();
        // The engine takes ownership of the payment, so the terms below are set through the
        // engine's own reference and later tests change the same object.
        motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        TCondicaoPagamento& c = motor->Financeiro().FFormaPagamento()->GetCondicao();
        // "003" is the term that the tests put into CONDPAG and PRAZONAOGERABOLETO. Tests of a
        // cash sale replace it with "000".
        c.SetCodPrazo(QStringLiteral("003"));
        c.SetTipoDocto(QStringLiteral("NF"));
        c.SetNumDocumento(QStringLiteral("00000007"));
    }
    // Declared before the registration below. Members are destroyed in reverse order, so the
    // substitution ends while this object still exists.
    ServicosBoletoFalsos servicos;
    Registro<IServicosBoleto>::Substituicao registro{&servicos};
};

// Runs the decision once per row of the table. The clerk cancels the bank choice in every row
// because conta stays unset, so a recorded question is the sign that slips were due and nothing
// after it is exercised.
TEST_F(BoletosFatura, OsBoletosSaemSoQuandoDevidos)
{
    const struct {
        const char* nome;
        const char* prazo;
        const char* aposFaturar;  // PARAFAT
        const char* aVista;       // PARANF
        // The branch value has the opposite sense of the installation's letter: 0 prints and 1
        // does not, while 'S' prints and 'N' does not.
        int porFilial;            // PARAFAT: branch settings; -1 none
        // Handed to PImprimeBoleta as its argument. When false, no bank is asked for even with
        // settings that would issue slips, as the second row shows.
        bool imprimir;
        const char* escolha;  // the bank choice asked; nullptr: none
    } casos[] = {
        {"a prazo, depois de faturar", "003", "S", "N", -1, true, "0|L"},
        {"sem receber", "003", "S", "N", -1, false, nullptr},
        {"instalacao nao imprime", "003", "N", "N", -1, true, nullptr},
        {"a vista sem boleto a vista", "000", "S", "N", -1, true, nullptr},
        {"a vista com boleto a vista", "000", "S", "S", -1, true, "0|L"},
        // The branch's slips are pre-printed unless it says laser.
        {"filial imprime", "003", "N", "N", 0, true, "0|M"},
        {"filial nao imprime", "003", "S", "N", 1, true, nullptr},
    };
    // The engine, the database and the fakes are shared by the rows, so each turn resets the
    // settings, the recorded questions and the term before the call.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        servicos.escolhas.clear();
        // A branch row left from an earlier case would mix with the one inserted for this case.
        banco.executar(QStringLiteral("DELETE FROM PARAFATEMP"));
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = '%1', USAPARAMPORFILIAL = %2")
                                                  .arg(QLatin1String(c.aposFaturar))
                                                  .arg(c.porFilial >= 0 ? 1 : 0));
        // With -1 there is no branch row and USAPARAMPORFILIAL is 0. In the two branch rows the
        // installation's letter says the contrary of the branch value ('N' with 0, 'S' with 1), so
        // the result proves that the branch setting wins.
        if (c.porFilial >= 0)
            banco.executar(QStringLiteral("INSERT INTO PARAFATEMP (CODEMPRESA, IMPBOLETOAPOSFATURAR) VALUES ('01', %1)")
                               .arg(c.porFilial));
        parametros(QStringLiteral("PARANF"), QStringLiteral("EMITEBOLETANFVISTA = '%1'").arg(QLatin1String(c.aVista)));
        motor->Financeiro().FFormaPagamento()->GetCondicao().SetCodPrazo(QLatin1String(c.prazo));

        // A new object for each case keeps anything it holds from passing to the next one.
        TBoletosFatura(*motor).PImprimeBoleta(c.imprimir);

        if (c.escolha)
            EXPECT_THAT(servicos.escolhas, ElementsAre(QLatin1String(c.escolha)));
        else
            EXPECT_THAT(servicos.escolhas, IsEmpty());
        // None of these refusals tells the user anything, unlike a term listed in
        // PRAZONAOGERABOLETO, which the next test covers.
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

TEST_F(BoletosFatura, PrazoQueNaoGeraBoletoAvisaENaoEscolheBanco)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = 'S'"));
    // The code is the term that SetUp gave the payment. All other conditions for slips hold, so
    // this row alone stops them.
    banco.executar(QStringLiteral("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES ('003')"));
    TBoletosFatura(*motor).PImprimeBoleta(true);
    EXPECT_THAT(servicos.escolhas, IsEmpty());
    // The text is compared whole, including the carriage return between the notice and its reason.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: prazo de "
                                           "pagamento configurado para não emissão de boleto.")));
}

// The entry form found no wallet for the slips after the invoice: nothing
// is asked, not even whether the term issues slips.
TEST_F(BoletosFatura, SemCarteiraConfiguradaNaEntradaNaoHaBoleto)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = 'S'"));
    // The term is barred as in the test before, where it raises a message. If the wallet check
    // came after the term check, that message would appear here and the test would fail.
    banco.executar(QStringLiteral("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES ('003')"));
    entrada.boletoConfigurado = false;
    const qint64 inicio = tamanhoLog();
    TBoletosFatura(*motor).PImprimeBoleta(true);
    EXPECT_THAT(servicos.escolhas, IsEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The three lines are the opening ones: start of the method, version and user. A fourth would
    // mean that the method went on past the wallet check.
    EXPECT_EQ(linhasLog(inicio).size(), 3);
}

// The steps of the slips in the debug log: a cash sale the branch does
// not slip stops after the first three lines; a cancelled bank choice
// stores nothing and ends there.
TEST_F(BoletosFatura, PassosDoBoletoNoLog)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = 'S'"));
    parametros(QStringLiteral("PARANF"), QStringLiteral("EMITEBOLETANFVISTA = 'N'"));
    // The order number completes the key by which receivables are found: "51" followed by
    // "00000001" gives the "5100000001" expected in the log below.
    visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000001"));
    motor->Financeiro().FFormaPagamento()->GetCondicao().SetCodPrazo(QStringLiteral("000"));
    // The offset is taken just before the call, so the lines read back belong to this run and not
    // to the preparation.
    qint64 inicio = tamanhoLog();
    TBoletosFatura(*motor).PImprimeBoleta(true);
    const QStringList aVista = linhasLog(inicio);
    // A wrong count has to stop the test here, because the next lines index the list.
    ASSERT_EQ(aVista.size(), 3);
    EXPECT_EQ(aVista[0], QStringLiteral("Início do método PImprimeBoleta"));
    // Version and user lines are compared by their beginning, since the rest depends on the build
    // and on the session.
    EXPECT_TRUE(aVista[1].startsWith(QStringLiteral("Versão ")));
    EXPECT_TRUE(aVista[2].startsWith(QStringLiteral("Usuario ")));
    EXPECT_THAT(servicos.escolhas, IsEmpty());

    motor->Financeiro().FFormaPagamento()->GetCondicao().SetCodPrazo(QStringLiteral("003"));
    // A new offset is needed, or the three lines of the cash sale would be read again.
    inicio = tamanhoLog();
    TBoletosFatura(*motor).PImprimeBoleta(true);
    // The first three lines are the opening ones checked above. Since conta is unset, the choice
    // ends as a cancel, and the last line records that agency and account are not stored.
    EXPECT_THAT(linhasLog(inicio).mid(3),
                ElementsAre(QStringLiteral("Cria tela para escolher boleto"),
                            QStringLiteral("Busca documento na DOCUREC 5100000001"),
                            QStringLiteral("FDefineBancoBoleto"),
                            QStringLiteral("Não grava Agencia e Conta (FDefineBancoBoleto)")));
    // One entry after two runs: the cash sale asked nothing, and the term sale asked once, for a
    // laser slip.
    EXPECT_THAT(servicos.escolhas, ElementsAre(QStringLiteral("0|L")));
}

// After slips of bank 422 the account's range of numbers is looked at.
TEST_F(BoletosFatura, BancoSafraAvisaOFimDaFaixa)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = 'S'"));
    // Bank, agency and account are the same as in the account the fake returns below, so this is
    // the row that supplies the range.
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, RANGENOSSONUMERO, "
                                  "ATUALIZARANGEAUTOMATICO) VALUES ('01', '0422', '0001', '9', '0001-9999', 0)"));
    banco.executar(QStringLiteral("CREATE SEQUENCE G_NNUMEROSAFRA01"));
    // No receivable exists, so no number is drawn during the run and the sequence stays at 9000.
    // The range ends at 9999, hence the 999 left in the message.
    banco.executar(QStringLiteral("ALTER SEQUENCE G_NNUMEROSAFRA01 RESTART WITH 9000"));
    TContaBoleto safra;
    safra.CodBanco = QStringLiteral("0422");
    safra.Agencia = QStringLiteral("0001");
    safra.Conta = QStringLiteral("9");
    servicos.conta = safra;
    // Without this the fake would cancel at the destination question, since its default is "C".
    servicos.destino = QStringLiteral("I");

    TBoletosFatura(*motor).PImprimeBoleta(true);

    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Atenção! Faltam 999 emissões de boleto para o fim do "
                                                              "range 0001-9999. Solicite outro range junto ao banco "
                                                              "Safra.")));
}

// The receivables of the invoice as the slip step reads and writes them:
// by due date, the term's surcharge and the chosen bank on every one, the
// bank number on one.
TEST_F(BoletosFatura, GravaAcrescimoBancoENossoNumeroNoReceberDaNota)
{
    // Makes 2.5 the surcharge of term "003", the one the payment carries. GravaAcrescimoBoleto is
    // expected to copy it to the receivables.
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TXEMISSAOBOLETO) VALUES ('003', 'PRAZO', "
                                  "2.5)"));
    // The later due date is inserted first, so a result in insertion order would put NF/1-B in
    // front and fail the check on the first row.
    for (const auto& [docto, vencimento] : {std::pair{"NF/1-B", "2027-02-01"}, std::pair{"NF/1-A", "2027-01-01"}})
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "VALORDOCTO, SITUACAO, DT_VENCIMENTO) VALUES ('01', '00000001', 'NF', '%1', "
                                      "'5100000001', 10, '1', '%2')")
                           .arg(QLatin1String(docto), QLatin1String(vencimento)));
    // Same branch, type and origin but another customer. It shows that the customer is part of the
    // key: this row has to keep its surcharge empty and stay out of the list.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "VALORDOCTO, SITUACAO) VALUES ('01', '00000002', 'NF', 'OUTRO', '5100000001', 10, '1')"));
    TBoletosFatura b(*motor);

    // The type "51" and the order "00000001" are passed apart and joined into the origin
    // "5100000001" stored in NUMDOCORIG.
    b.GravaAcrescimoBoleto(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
                           QStringLiteral("00000001"));
    // Agency, account, bank and wallet go to both receivables of the customer. The number, in
    // contrast, is written below for one document code at a time.
    b.GravaAgenciaConta(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
                        QStringLiteral("00000001"), QStringLiteral("1234"), QStringLiteral("56789"),
                        QStringLiteral("0001"), QStringLiteral("17"));
    // Bank and wallet are given as "1" and " 17", while the receivable holds "0001" and "17 ". The
    // number still has to reach NF/1-A, so differences in padding must not matter.
    b.PGravaNossoNumero(QStringLiteral("1"), QStringLiteral(" 17"), QStringLiteral("00012345"),
                        QStringLiteral("NF/1-A"), QStringLiteral("NF"), QStringLiteral("00000001"),
                        QStringLiteral("01"));
    // An empty number is accepted without a message and leaves the column of NF/1-B empty.
    b.PGravaNossoNumero(QStringLiteral("0001"), QStringLiteral("17"), QString(), QStringLiteral("NF/1-B"),
                        QStringLiteral("NF"), QStringLiteral("00000001"), QStringLiteral("01"));
    // The list is opened after the writes, so the checks below see what reached the table and not
    // values kept in memory.
    b.PAbreDocuRec(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("5100000001"));

    // Two rows, not three: the other customer's receivable shares the origin but is left out. The
    // check also guards the indexing that follows.
    ASSERT_EQ(b.QDocRec().size(), 2);
    EXPECT_EQ(b.QDocRec()[0].CodDocto, QStringLiteral("NF/1-A"));
    for (const TBoletosFatura::TDocRec& r : b.QDocRec()) {
        EXPECT_DOUBLE_EQ(r.AcrescimoBoleto, 2.5);
        EXPECT_EQ(r.Agencia, QStringLiteral("1234"));
        EXPECT_EQ(r.Conta, QStringLiteral("56789"));
        EXPECT_EQ(r.CodBanco, QStringLiteral("0001"));
        // The wallet was written as "17" and comes back padded to three characters, so comparisons
        // with the stored value have to allow for the blank.
        EXPECT_EQ(r.CodCart, QStringLiteral("17 "));
    }
    EXPECT_EQ(b.QDocRec()[0].NossoNumero, QStringLiteral("00012345"));
    EXPECT_TRUE(b.QDocRec()[1].NossoNumero.isEmpty());
    // COALESCE turns an unset surcharge into 0, so the check holds whether the column is null or
    // zero.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(ACRESCIMOBOLETO, 0) FROM DOCUREC WHERE CODDOCTO = 'OUTRO'"))
                  .toDouble(),
              0);
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
}

// The bank and wallet boxes check their codes only after an Enter.
TEST_F(BoletosFatura, BancoECarteiraInexistentesVoltamAoCampo)
{
    banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO')"));
    banco.executar(QStringLiteral("INSERT INTO CARTEIR (CODCART) VALUES ('17')"));
    // The expected focus is the box where the cursor ends, and an empty text means that no box was
    // given the focus. The last field is the message shown, null for none.
    struct Caso {
        const char* banco;
        const char* carteira;
        bool enter;
        const char* foco;
        const char* mensagem;
    };
    // Traced: a known bank moves on to the wallet; an unknown one returns to the bank box with a
    // message; the same unknown bank without Enter does nothing; an empty bank passes and the
    // unknown wallet "99" is stopped. The text after " - " is a description and takes no part in
    // the lookup.
    const Caso casos[] = {
        {"0001 - BANCO", "17 - SIMPLES", true, "CbxCarteira", nullptr},
        {"0999 - OUTRO", "17", true, "CBxBanco", "Banco não existente no cadastro. Favor informar um banco correto."},
        {"0999 - OUTRO", "99", false, "", nullptr},
        {"", "99 - NADA", true, "CbxCarteira",
         "Carteira não existente no cadastro. Favor infomar uma carteira correta."},
    };
    TBoletosFatura b(*motor);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        dialogos.limpar();
        // Focus and messages are left over from the row before, and the row without Enter expects
        // both to be empty.
        visao.foco.clear();
        visao.DefinirTexto(QStringLiteral("CBxBanco"), QLatin1String(c.banco));
        visao.DefinirTexto(QStringLiteral("CbxCarteira"), QLatin1String(c.carteira));
        b.CBxBancoExit(c.enter);
        // The wallet box can be left only once it has been reached, so its exit runs just for the
        // rows in which the bank check is expected to pass the focus on.
        if (QString::fromUtf8(c.foco) == QLatin1String("CbxCarteira"))
            b.CbxCarteiraExit(c.enter);
        EXPECT_EQ(visao.foco, QString::fromUtf8(c.foco));
        EXPECT_EQ(dialogos.textos(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
    // A disabled bank box is not checked.
    visao.DefinirTexto(QStringLiteral("CBxBanco"), QStringLiteral("0999"));
    visao.Habilitar(QStringLiteral("CBxBanco"), false);
    // "0999" is the code refused in the table above, so the true answer comes from the box being
    // disabled and not from the bank being found.
    EXPECT_TRUE(b.BancoExit2());
}


// ---------------------------------------------------------------- the routes

// The print destination of the pre-printed slips.
struct DestinoBoletoFalso : IDialogosFatura {
    QString destino = QStringLiteral("I");
    // Keeps the menu option of each question, so a test can tell which print configuration was
    // asked for and how many times.
    QStringList pedidos;
    QString DestinoImpressao(const QString& OpcaoMenu) override
    {
        pedidos << OpcaoMenu;
        return destino;
    }
};

// The bank's web service as the online route sees it: each receivable in
// registrados is registered, the others are not.
struct ControladorBoletoFalso : IControladorBoleto {
    // Holds document codes without padding. A test can add to it between two calls to let a
    // refused receivable through on the second attempt.
    QStringList registrados;
    // Each entry is "document=number" as it stood at the moment of sending, for example
    // "NF/1-A=00000000777". This shows the number the bank would receive, before anything is saved
    // afterwards.
    QStringList enviados;
    int impressoes = 0;
    QString pdf;
    bool FConfiguraBoleto(const QString&, const QString&, int, const QString&, const QString&, const QString&,
                          const QString&) override
    {
        return true;
    }
    bool RegistrarOnline(TColDocurec& Lista, QList<TErroBoletoACBr>&) override
    {
        // A refusal shows only in the receivable's own status. The call returns true and fills no
        // error list in either case, so the caller has to look at every receivable to learn
        // whether one was left unregistered.
        for (int i = 0; i < Lista.Count(); ++i) {
            TDocurec* d = Lista.GetItem(i);
            enviados << d->GetCoddocto().trimmed() + QLatin1Char('=') + d->GetNossonumero();
            if (registrados.contains(d->GetCoddocto().trimmed()))
                d->SetStatus_Boleto(1);
        }
        return true;
    }
    bool Imprimir(const TColDocurec&, const QString&, bool) override
    {
        ++impressoes;
        return true;
    }
    QString GerarPDF(const TColDocurec&) override
    {
        // A real file is written, so that a test can check that it has been deleted after mailing.
        // With a path that was never created, that check would pass by itself.
        QFile f(pdf);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF");
        return pdf;
    }
};

// The invoice 00000005 of order 00000001 of customer 00000001, whose
// receivables NF/1-A (open) and NF/1-B (paid) carry the origin
// "5100000001"; bank 0237 with its account 1234/5678 and the customer's
// contacts, one of them taking slips by e-mail.
class BoletosRotas : public BoletosFatura {
protected:
    void SetUp() override
    {
        BoletosFatura::SetUp();
        // The registry gets the bare address of a fixture member, so TearDown has to withdraw it
        // before the fixture is destroyed.
        Registro<IDialogosFatura>::registrar(&destino);
        // The running bank numbers come from the main window's database.
        bde.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        Registro<TDatabase>::registrar(&bde);
        visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000001"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET RAZAOSOCIAL = 'LOJA TESTE LTDA'"));
        // IMPBOLETAPP 1 is the ordinary graphic slip and 2 the carnet. With TIPOMENSAGEMBOLETA 1
        // the slip's instruction is the receivable's own observation, and with 3 it is the text of
        // the bank's layout in CADBOLC.
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = 'S', IMPBOLETAPP = 1, "
                                                             "TIPOMENSAGEMBOLETA = 1"));
        // These rates give the amounts in the instructions. On a slip of 102.50, 3 percent a month
        // is 0.10 percent or 0.10 a day, and the fine of 2 percent is 2.05.
        parametros(QStringLiteral("PARAREC"), QStringLiteral("TAXAJUROS = 3, JUROSVMDOLAR = 2, TIPOJUROS = 'S'"));
        // The check digits are kept apart from the numbers. The slip joins them, as "1234-1" and
        // "5678-9" for this bank, or without the hyphen for bank 0399.
        banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, DIGAGEN, DIGCONTA) "
                                      "VALUES ('01', '0237', '1234', '5678', '1', '9')"));
        banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TXEMISSAOBOLETO) VALUES ('003', "
                                      "'PRAZO', 2.5)"));
        for (const auto& [codigo, cidade] : {std::pair{"00001", "SAO PAULO"}, std::pair{"00002", "CAMPINAS"}})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('%1', "
                                          "'%2', 'SP') MATCHING (CODCIDADE)")
                               .arg(QLatin1String(codigo), QLatin1String(cidade)));
        // The customer has a city of residence and another for collection but no collection
        // street. The slip is therefore expected to show the ordinary street together with the
        // collection city, CAMPINAS.
        banco.executar(QStringLiteral("UPDATE CLIENTE SET NOME = 'MARIA', ENDERECO = 'RUA A', NUMERO = '10', BAIRRO = "
                                      "'CENTRO', CEP = '01000000', CODCIDADE = '00001', CODCIDADECOB = '00002', "
                                      "ENDERECOCOB = NULL, CGCCPF = '11122233344', INSCEST = 'ISENTO', CONTATO = NULL "
                                      "WHERE CODCLIENTE = '00000001'"));
        // Situation "1" is open and "2" is paid. With the surcharge of 2.5, the open receivable of
        // 100 gives a slip of 102.50.
        receber(QStringLiteral("NF/1-A"), 100, QStringLiteral("1"), QStringLiteral("2027-01-10"));
        receber(QStringLiteral("NF/1-B"), 50, QStringLiteral("2"), QStringLiteral("2027-02-10"));
        // Links the order to the invoice number, which appears in the subject of the e-mail.
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, "
                                      "CODCLIENTE) VALUES ('01', '00000005', 'U', '51', '00000001', '00000001')"));
        banco.executar(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, EMAIL, "
                                      "ENVIAREMAILBOLETO) VALUES (1, '00000001', 'financeiro@cliente.com', 1)"));
        // A second contact that does not take slips, so a mailing to every contact of the customer
        // would be noticed.
        banco.executar(QStringLiteral("INSERT INTO CLIENTECONTATOS (CODCLIENTECONTATOS, CODCLIENTE, EMAIL, "
                                      "ENVIAREMAILBOLETO) VALUES (2, '00000001', 'vendas@cliente.com', 0)"));
        TContaBoleto conta;
        conta.CodBanco = QStringLiteral("0237");
        conta.Agencia = QStringLiteral("1234");
        conta.Conta = QStringLiteral("5678");
        conta.Carteira = QStringLiteral("09");
        servicos.conta = conta;
        servicos.destino = QStringLiteral("I");
    }
    void TearDown() override
    {
        // Both registrations point to members of this fixture. They are cleared before the base
        // class takes down what it set up.
        Registro<IDialogosFatura>::registrar(nullptr);
        Registro<TDatabase>::registrar(nullptr);
        BoletosFatura::TearDown();
    }
    // Adds one receivable of the test order. Without a bank its four bank columns are null, as
    // before a bank is chosen; with one it already carries the account 1234/5678 and wallet "09".
    void receber(const QString& CodDocto, double Valor, const QString& Situacao, const QString& Vencimento,
                 const QString& Banco = QString())
    {
        // The first placeholder occurs twice and one argument fills both, so the observation of
        // NF/1-A becomes "PARCELA NF/1-A", the text later expected as the slip's instruction. The
        // fifth one takes the four bank columns as a ready piece of SQL.
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO, DT_VENCIMENTO, "
                                      "DT_EMISSAO, OBSERVACAO, CODBANCO, AGENCIA, CONTA, CODCART) VALUES ('01', "
                                      "'00000001', 'NF', '%1', '5100000001', %2, 0, 0, 0, '%3', '%4', '2026-12-19', "
                                      "'PARCELA %1', %5)")
                           .arg(CodDocto)
                           .arg(Valor)
                           .arg(Situacao, Vencimento,
                                Banco.isEmpty() ? QStringLiteral("NULL, NULL, NULL, NULL")
                                                : QStringLiteral("'%1', '1234', '5678', '09'").arg(Banco)));
    }
    // Finds the row by document code alone, so a test must not store the same code twice. A null
    // column reads as an empty text.
    QString docurec(const QString& Coluna, const QString& CodDocto)
    {
        return banco.valor(QStringLiteral("SELECT %1 FROM DOCUREC WHERE CODDOCTO = '%2'").arg(Coluna, CodDocto))
            .toString();
    }

    DestinoBoletoFalso destino;
    TDatabase bde;
};

// The graphic slips: the paid receivable is told and left out; the open one
// gets the term's surcharge, the account's texts, the payer with the
// collection city, the instructions with one day's interest and the fine,
// and its bank number written back; the file goes to the contact that takes
// slips by e-mail.
TEST_F(BoletosRotas, BoletoGraficoDoReceberEmAbertoComJurosMultaEPagadorDaCidadeDeCobranca)
{
    TBoletosFatura b(*motor);
    b.PImprimeBoleta(true);

    // The notice names the origin key and not the document code, so it reads 5100000001 although
    // it concerns NF/1-B.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O Documento 5100000001 já está pago e não irá gerar boleta.")));
    ASSERT_EQ(servicos.impressos.size(), 1u);
    ASSERT_EQ(servicos.impressos[0].size(), 1u);
    const TgbTitulo& t = servicos.impressos[0][0];
    EXPECT_EQ(t.SeuNumero, QStringLiteral("NF/1-A"));
    // 100 of the receivable plus the 2.5 that the payment term adds.
    EXPECT_DOUBLE_EQ(t.ValorDocumento, 102.5);
    EXPECT_EQ(t.Cedente.Nome, QStringLiteral("LOJA TESTE LTDA"));
    // The receivable stores the bank with four digits, "0237", while the slip carries three.
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco, QStringLiteral("237"));
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("1234-1"));
    EXPECT_EQ(t.Cedente.CodigoCedente, QStringLiteral("5678-9"));
    EXPECT_EQ(t.Carteira, QStringLiteral("09"));
    EXPECT_TRUE(t.ComRegistro);
    EXPECT_EQ(t.EspecieMoeda, QStringLiteral("R$"));
    EXPECT_EQ(t.Sacado.Nome, QStringLiteral("00000001 - MARIA"));
    EXPECT_EQ(t.Sacado.Endereco.Rua, QStringLiteral("RUA A, 10"));
    EXPECT_EQ(t.Sacado.Endereco.Cidade, QStringLiteral("CAMPINAS"));
    EXPECT_EQ(t.DataVencimento, QDate(2027, 1, 10));
    // With message type 1 the observation is the only instruction.
    EXPECT_THAT(t.Instrucoes, ElementsAre(QStringLiteral("PARCELA NF/1-A")));
    EXPECT_EQ(t.NossoNumero.size(), 11);
    // The slip holds the 11 digits alone; the receivable stores them followed by the check digit
    // that the slip calculates.
    EXPECT_EQ(docurec(QStringLiteral("NOSSONUMERO"), QStringLiteral("NF/1-A")),
              t.NossoNumero + t.CalculaDigitoNossoNumero());
    EXPECT_EQ(docurec(QStringLiteral("CODBANCO"), QStringLiteral("NF/1-A")), QStringLiteral("0237"));
    EXPECT_TRUE(docurec(QStringLiteral("NOSSONUMERO"), QStringLiteral("NF/1-B")).isEmpty());
    ASSERT_EQ(servicos.emails.size(), 1);
    EXPECT_EQ(servicos.emails[0].Endereco, QStringLiteral("financeiro@cliente.com"));
    EXPECT_EQ(servicos.emails[0].Assunto, QStringLiteral("Boleto referente a nota fiscal de número: 00000005"));
    EXPECT_TRUE(servicos.emails[0].Corpo.startsWith(QStringLiteral("Sr(a) MARIA\r\n\r\n\r\nSegue anexo o boleto")));
    // The attachment is a temporary file and has to be gone once the mail was handed over.
    EXPECT_FALSE(QFile::exists(servicos.emails[0].Anexo));
    // The mark that a slip is being issued must be taken back at the end of the run.
    EXPECT_FALSE(motor->Execucao().EmitindoBoleto());
    // The bank was chosen for the invoice's two receivables, printed by
    // laser.
    EXPECT_THAT(servicos.escolhas, ElementsAre(QStringLiteral("2|L")));
}

// An account whose collection is outsourced names its collector as the
// beneficiary, when the receivables parameters say so and the collector of
// that very account is registered; otherwise the branch.
TEST_F(BoletosRotas, CobrancaTerceirizadaDaContaNomeiaACobradora)
{
    // This collector belongs to account 9999 and stays registered through all the cases. In the
    // second case it is the only one there, so taking any collector of the bank would print its
    // name instead of the branch's.
    banco.executar(QStringLiteral("INSERT INTO PARAMREM_COBRANCATERCEIROS (ID, CODEMPRESA, CODBANCO, AGENCIA, CONTA, "
                                  "RAZAOSOCIAL) VALUES (1, '01', '0237', '1234', '9999', 'OUTRA CONTA SA')"));
    const struct {
        const char* nome;
        int terceirizada;
        const char* conta;  // of the registered collector
        const char* cedente;
        bool terceiros;
    } casos[] = {
        {"terceirizada, cobradora da conta", 1, "5678", "COBRADORA LTDA", true},
        {"terceirizada, sem cobradora da conta", 1, nullptr, "LOJA TESTE LTDA", false},
        {"nao terceirizada", 0, "5678", "LOJA TESTE LTDA", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the collector of this case is removed; the one of the other account remains as a
        // decoy.
        banco.executar(QStringLiteral("DELETE FROM PARAMREM_COBRANCATERCEIROS WHERE ID = 2"));
        if (c.conta)
            banco.executar(QStringLiteral("INSERT INTO PARAMREM_COBRANCATERCEIROS (ID, CODEMPRESA, CODBANCO, AGENCIA, "
                                          "CONTA, RAZAOSOCIAL) VALUES (2, '01', '0237', '1234', '%1', "
                                          "'COBRADORA LTDA')")
                               .arg(QLatin1String(c.conta)));
        parametros(QStringLiteral("PARAREC"), QStringLiteral("COBRANCABANCARIATERCEIRIZADA = %1").arg(c.terceirizada));
        // The run before wrote a number to the receivable. Clearing it makes every case start from
        // one that has no slip yet.
        banco.executar(QStringLiteral("UPDATE DOCUREC SET NOSSONUMERO = NULL"));
        servicos.impressos.clear();
        TBoletosFatura b(*motor);
        b.PImprimeBoleta(true);
        ASSERT_EQ(servicos.impressos.size(), 1u);
        // One slip, because NF/1-B is paid and gives none.
        ASSERT_EQ(servicos.impressos[0].size(), 1u);
        EXPECT_EQ(servicos.impressos[0][0].Cedente.Nome, QLatin1String(c.cedente));
        EXPECT_EQ(servicos.impressos[0][0].CobrancaTerceiros, c.terceiros);
    }
}

// The carnet layout prints the slips of the run as one booklet, mailed as
// one file; a cancelled print issues nothing.
TEST_F(BoletosRotas, CarneImprimeOsBoletosDaExecucaoJuntos)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAPP = 2"));
    // Opens NF/1-B as well. With one of the two paid, a booklet could not be told from a single
    // slip.
    banco.executar(QStringLiteral("UPDATE DOCUREC SET SITUACAO = '1'"));
    TBoletosFatura(*motor).PImprimeBoleta(true);
    ASSERT_EQ(servicos.impressos.size(), 1u);
    // One print call with two slips, in order of due date, so NF/1-B comes second.
    ASSERT_EQ(servicos.impressos[0].size(), 2u);
    EXPECT_FALSE(servicos.impressos[0][0].LeiauteAlternativo);
    EXPECT_EQ(servicos.impressos[0][1].SeuNumero, QStringLiteral("NF/1-B"));
    EXPECT_EQ(servicos.emails.size(), 1);

    // The same receivables are sent again with the print cancelled. The counts below must stay at
    // 1, which shows that a cancel also stops the mailing.
    servicos.destino = QStringLiteral("C");
    TBoletosFatura(*motor).PImprimeBoleta(true);
    EXPECT_EQ(servicos.impressos.size(), 1u);
    EXPECT_EQ(servicos.emails.size(), 1);
}

// The layout's instructions with the placeholders of interest and fine, and
// HSBC's own texts: agency and account run together, "CSB" on the slip
// while the receivable keeps the wallet chosen.
TEST_F(BoletosRotas, InstrucoesDoLeiauteEContaDoHSBC)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("TIPOMENSAGEMBOLETA = 3"));
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, DIGAGEN, DIGCONTA, "
                                  "RANGENOSSONUMERO) VALUES ('01', '0399', '1234', '5678', '1', '9', '12345')"));
    banco.executar(QStringLiteral("CREATE SEQUENCE G_NNUMEROHSBC01"));
    // The first number drawn after the restart is 98999. With the range 12345 in front, the stored
    // number begins with "1234598999", and 99999 - 98999 leaves the 1000 of the warning.
    banco.executar(QStringLiteral("ALTER SEQUENCE G_NNUMEROHSBC01 RESTART WITH 98998"));
    // $VJD is replaced by one day's interest in money, $TJD by the daily rate and $VMU by the fine
    // in money.
    banco.executar(QStringLiteral("INSERT INTO CADBOLC (CODBANCO, LOCALDEPAG, INST1, INST2) VALUES ('0399', "
                                  "'PAGAVEL NO HSBC', 'Juros de R$ $VJD ao dia ($TJD%)', 'Multa de R$ $VMU')"));
    // A copy of the account from SetUp with only the bank changed, so agency, account and wallet
    // match the row inserted above.
    TContaBoleto conta = *servicos.conta;
    conta.CodBanco = QStringLiteral("0399");
    servicos.conta = conta;

    TBoletosFatura(*motor).PImprimeBoleta(true);

    ASSERT_EQ(servicos.impressos.size(), 1u);
    const TgbTitulo& t = servicos.impressos[0].at(0);
    EXPECT_EQ(t.LocalPagamento, QStringLiteral("PAGAVEL NO HSBC"));
    // The base is 102.50, surcharge included: 102.50 x 3% / 30 = 0.1025, shown as 0,10; the rate
    // is 3 / 30 = 0,10; the fine is 102.50 x 2% = 2,05. From 100 alone the fine would read 2,00.
    EXPECT_THAT(t.Instrucoes, ElementsAre(QStringLiteral("Juros de R$ 0,10 ao dia (0,10%)"),
                                          QStringLiteral("Multa de R$ 2,05")));
    EXPECT_EQ(t.Carteira, QStringLiteral("CSB"));
    EXPECT_EQ(t.EspecieMoeda, QStringLiteral("REAL"));
    // Agency 1234 and its digit 1 without a hyphen; the trailing blank is part of the expected
    // text.
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("12341 "));
    EXPECT_EQ(t.Cedente.CodigoCedente, QStringLiteral("56789"));
    EXPECT_EQ(docurec(QStringLiteral("CODCART"), QStringLiteral("NF/1-A")), QStringLiteral("09 "));
    // The slip took number 98999 of the branch's range: 1000 are left.
    EXPECT_EQ(docurec(QStringLiteral("NOSSONUMERO"), QStringLiteral("NF/1-A")).left(10), QStringLiteral("1234598999"));
    // Only messages of the alert kind are compared, which keeps notices of other kinds out of this
    // check.
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(QStringLiteral("Atenção: Faltam 1000 emissões de boleto para o fim do Range 12345, \rsolicite "
                                           "outro Range ao banco HSBC.")));
}

// The pre-printed form: each field at its layout place, the surcharge and
// the customer code twice on a form with a receipt column, a field the
// layout leaves out not printed, and instructions whose value reads 0 on
// a form without a place for the total.
TEST_F(BoletosRotas, BoletoMatricialNasPosicoesDoLeiaute)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("TIPOIMPBOLETA = 'M'"));
    banco.executar(QStringLiteral("INSERT INTO CADBOLC (CODBANCO, NUMBOLLINHAS, LINENTREBOL, ESPECIE, INST1, "
                                  "LINVENC, COL1VENC, LINDOC, COL1DOC, LINESPDOC, COL1ESPDOC, LININST1, COL1INST1, "
                                  "LINACRES, COL1ACRES, COL2ACRES, LINSACCODIGO, COL1SACCODIGO, COL2SACCODIGO, "
                                  "LINSACNOME, COL1SACNOME, LINSACEND, COL1SACEND, LINSACCIDCPFCGC, "
                                  "COL1SACCIDCPFCGC) VALUES ('0237', 2, 2, NULL, 'Mora de $VJD ao dia', 1, 5, 0, 20, "
                                  "0, 0, 1, 1, 1, 1, 40, 1, 10, 50, 1, 1, 1, 1, 1, 1)"));
    // The form prints this surcharge of the sale, 5,00, and not the 2.5 of the payment term.
    entrada.venda->vCabecalho->SetVlracrescimo(5);
    const QString saida = banco.pasta().arquivo(QStringLiteral("boletos.txt"));
    // The printer port is redirected to a file, so nothing is sent to a real device.
    TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("saida.prn")));
    configurarImpressaoDoMenu(banco, QStringLiteral("BOLEMNF"), saida);

    TBoletosFatura(*motor).PImprimeBoleta(true);

    EXPECT_THAT(destino.pedidos, ElementsAre(QStringLiteral("BOLEMNF")));
    // No message at all: unlike the graphic slips, this route leaves the paid receivable out
    // without telling the user. The texts are appended to show what came up if the check fails.
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    QFile obtido(saida);
    ASSERT_TRUE(obtido.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(obtido.readAll());
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // Carriage returns are removed so that each line can be compared exactly, column by column.
    for (QString& l : linhas)
        l.remove(QLatin1Char('\r'));
    // The two lines before the form are not compared. The seven that follow are checked whole,
    // since a field one column off would miss its box on the paper.
    EXPECT_THAT(linhas.mid(2, 7),
                ElementsAre(QStringLiteral("[Pag1,Lin1]=     10/01/2027     NF/1-A"),
                            QStringLiteral("[Pag1,Lin2]= Mora de 0,00 ao dia"),
                            QStringLiteral("[Pag1,Lin3]= 5,00                                   5,00"),
                            QStringLiteral("[Pag1,Lin4]=          00000001                                00000001"),
                            QStringLiteral("[Pag1,Lin5]= MARIA"),
                            QStringLiteral("[Pag1,Lin6]= RUA A, 10 CENTRO CEP: 01000000"),
                            QStringLiteral("[Pag1,Lin7]= CAMPINAS CGC/CPF:11122233344 INSC.EST: ISENTO")));
    // The paid receivable prints no slip.
    EXPECT_FALSE(texto.contains(QLatin1String("NF/1-B")));
    // Bank and wallet are stored as on the graphic route, but no bank number is assigned to the
    // receivable.
    EXPECT_EQ(docurec(QStringLiteral("CODBANCO"), QStringLiteral("NF/1-A")), QStringLiteral("0237"));
    EXPECT_EQ(docurec(QStringLiteral("CODCART"), QStringLiteral("NF/1-A")), QStringLiteral("09 "));
    EXPECT_TRUE(docurec(QStringLiteral("NOSSONUMERO"), QStringLiteral("NF/1-A")).isEmpty());
    EXPECT_TRUE(servicos.impressos.empty());
    // The bank choice offers the banks of the pre-printed slips.
    EXPECT_THAT(servicos.escolhas, ElementsAre(QStringLiteral("2|M")));
}

// Receivables integrated with the quote's payment term are printed by the
// quote: "OR" and "RL" documents of the quote with bank 9999 and wallet 999,
// in place of those of the document key.
TEST_F(BoletosRotas, BoletoMatricialDosRecebiveisDoOrcamento)
{
    parametros(QStringLiteral("PARACAD"), QStringLiteral("HABILITACAMPOSINTEGCONDPAG = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO CADBOLC (CODBANCO, LINDOC, COL1DOC) VALUES ('0237', 1, 1)"));
    // The two rows are alike except for the document code. The quote of the sale is 000777, so
    // 000778-1 shows that the code has to begin with the quote's number.
    for (const char* docto : {"000777-1", "000778-1"})
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "VALORDOCTO, SITUACAO, CODBANCO, CODCART) VALUES ('01', '00000001', 'OR', '%1', "
                                      "'OR', 10, '1', '9999', '999')")
                           .arg(QLatin1String(docto)));
    entrada.venda->vCabecalho->SetCodorc(QStringLiteral("000777"));
    const QString saida = banco.pasta().arquivo(QStringLiteral("boletos.txt"));
    TIniFile(banco.pasta().arquivo(QStringLiteral("Impressoras.ini")))
        .WriteString(QStringLiteral("Portas"), QStringLiteral("LPT1"),
                     QStringLiteral("arquivo:") + banco.pasta().arquivo(QStringLiteral("saida.prn")));
    configurarImpressaoDoMenu(banco, QStringLiteral("BOLEMNF"), saida);

    // The route is called directly, without the bank choice, so the wallet and the bank are given
    // here.
    TBoletosFatura(*motor).PImprimeBoletaMatricial(QStringLiteral("51"), QStringLiteral("00000001"),
                                                   QStringLiteral("09"), QStringLiteral("0237"));

    QFile obtido(saida);
    ASSERT_TRUE(obtido.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(obtido.readAll());
    EXPECT_TRUE(texto.contains(QLatin1String("000777-1")));
    EXPECT_FALSE(texto.contains(QLatin1String("000778-1")));
    EXPECT_FALSE(texto.contains(QLatin1String("NF/1-A")));
    // The provisional bank 9999 gives way to the bank of the slip, so after printing the row no
    // longer looks like one awaiting the quote's slip.
    EXPECT_EQ(docurec(QStringLiteral("CODBANCO"), QStringLiteral("000777-1")), QStringLiteral("0237"));
}

// Online registration of three receivables, one refused by the bank: the
// two keep their numbers and their registration, the third is saved without
// a number and listed, nothing is printed or mailed; the paid one is never
// sent. With all registered they are printed and the file mailed.
TEST_F(BoletosRotas, BoletosRegistradosOnlineUmRecusadoNadaImprime)
{
    // The receivables of SetUp have no bank yet. They are replaced by rows that carry one, because
    // the bank choice, which would fill those columns, is not run here.
    banco.executar(QStringLiteral("DELETE FROM DOCUREC"));
    receber(QStringLiteral("NF/1-A"), 100, QStringLiteral("1"), QStringLiteral("2027-01-10"), QStringLiteral("0237"));
    receber(QStringLiteral("NF/1-B"), 100, QStringLiteral("1"), QStringLiteral("2027-02-10"), QStringLiteral("0237"));
    receber(QStringLiteral("NF/1-C"), 100, QStringLiteral("1"), QStringLiteral("2027-03-10"), QStringLiteral("0237"));
    receber(QStringLiteral("NF/1-D"), 100, QStringLiteral("2"), QStringLiteral("2027-04-10"), QStringLiteral("0237"));
    // A number with a check digit after the hyphen. It is reused and not drawn again: the bank
    // receives "00000000777", and the stored value also loses the "-5".
    banco.executar(QStringLiteral("UPDATE DOCUREC SET NOSSONUMERO = '00000000777-5' WHERE CODDOCTO = 'NF/1-A'"));
    ControladorBoletoFalso controlador;
    controlador.registrados = {QStringLiteral("NF/1-A"), QStringLiteral("NF/1-B")};
    controlador.pdf = banco.pasta().arquivo(QStringLiteral("Boleto.pdf"));
    ListaGravada lista;
    TBancos bradesco;
    bradesco.SetCodbanco(QStringLiteral("0237"));
    TBoletosFatura b(*motor);
    // The fake is given before the first call. It is declared ahead of the slip object and so
    // outlives it.
    b.DefinirControlador(&controlador);

    // One refusal among three makes the whole call fail, although two of the receivables were
    // registered.
    EXPECT_FALSE(b.EmiteBoletoACBr(bradesco, QStringLiteral("1234"), 1, QString(), QString(),
                                   QStringLiteral("5100000001"), QStringLiteral("5678")));

    // Three and not four: NF/1-D is paid. All three are sent, so a refusal does not keep the
    // others from being tried.
    ASSERT_EQ(controlador.enviados.size(), 3);
    EXPECT_EQ(controlador.enviados[0], QStringLiteral("NF/1-A=00000000777"));
    EXPECT_EQ(docurec(QStringLiteral("STATUS_BOLETO"), QStringLiteral("NF/1-A")), QStringLiteral("1"));
    EXPECT_EQ(docurec(QStringLiteral("NOSSONUMERO"), QStringLiteral("NF/1-A")), QStringLiteral("00000000777"));
    EXPECT_EQ(docurec(QStringLiteral("STATUS_BOLETO"), QStringLiteral("NF/1-B")), QStringLiteral("1"));
    EXPECT_EQ(docurec(QStringLiteral("NOSSONUMERO"), QStringLiteral("NF/1-B")).size(), 11);
    // A number was drawn for this receivable too, but as the bank refused it the column is left
    // empty.
    EXPECT_TRUE(docurec(QStringLiteral("NOSSONUMERO"), QStringLiteral("NF/1-C")).isEmpty());
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas[0].size(), 1);
    EXPECT_EQ(lista.exibidas[0][0].Codigo, QStringLiteral("1"));
    EXPECT_EQ(lista.exibidas[0][0].Descricao, QStringLiteral("Erro ao registrar boleto(s) on-line"));
    EXPECT_EQ(lista.exibidas[0][0].Mensagem, QStringLiteral("Não foi possível registrar o boleto do documento NF/1-C."));
    EXPECT_EQ(controlador.impressoes, 0);
    EXPECT_TRUE(servicos.emails.isEmpty());

    // The bank now accepts the third one. The same object is used again, so a failed call must not
    // leave anything behind that blocks the next.
    controlador.registrados << QStringLiteral("NF/1-C");
    controlador.enviados.clear();
    EXPECT_TRUE(b.EmiteBoletoACBr(bradesco, QStringLiteral("1234"), 1, QString(), QString(),
                                  QStringLiteral("5100000001"), QStringLiteral("5678")));
    EXPECT_EQ(controlador.impressoes, 1);
    ASSERT_EQ(servicos.emails.size(), 1);
    EXPECT_EQ(servicos.emails[0].Anexo, controlador.pdf);
    // The fake did create this file, so its absence shows that it was deleted after the mailing.
    EXPECT_FALSE(QFile::exists(controlador.pdf));
    EXPECT_FALSE(motor->Execucao().EmitindoBoleto());
}

}  // namespace

}  // namespace teste_invoicing_issuing_printing_boletos_fatura_test
