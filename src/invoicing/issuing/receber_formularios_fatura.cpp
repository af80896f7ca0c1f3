/*
 * Works out which part of a sale becomes receivables and carries out the steps that follow from
 * it. Items whose CFOP generates none are either parked on the order or valued, and that value is
 * subtracted when receivables are created invoice by invoice. Stored receivables can then be
 * handed to the integration, with their movements, or to the cost centre apportionment. Transfers
 * between branches that have no financial effect get their unsigned XML stored instead. The steps
 * share the billing engine m_, which supplies the connection, the form's texts, the operation and
 * the payment condition.
 */
#include "invoicing/issuing/receber_formularios_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/dialogos_fatura.h"
#include "invoicing/issuing/execucao_fatura.h"
#include "invoicing/issuing/financeiro_fatura.h"
#include "invoicing/issuing/formularios_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/paranf.h"
#include "platform/pasta_programa.h"
#include "rotinas/rotinas_diarios.h"
#include "core/texto/arredondamento.h"

#include <QFile>
#include "params/parametros_bo.h"

using consultaFatura::executa;
using consultaFatura::primeiroValor;

namespace receberFormulariosDetalhe {

// Takes the getter as a member pointer, so one function serves any yes/no setting of TParanf.
// Missing parameters count as switched off.
bool marcaParanf(TMotorFatura& Motor, QString (TParanf::*Campo)() const)
{
    const std::shared_ptr<const TParanf> paranf = TParametrosBO::get(Motor.Conexao())->RetornaParanf();
    return paranf && ((*paranf).*Campo)().trimmed() == QLatin1String("S");
}

}  // namespace receberFormulariosDetalhe

bool TReceberFormulariosFatura::FReceberPorCFOP()
{
    return receberFormulariosDetalhe::marcaParanf(m_, &TParanf::GetGerareceberbasecfop);
}

void TReceberFormulariosFatura::PZeraQuantidadeSemReceber(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido)
{
    // Assignments in an UPDATE read the row as it was, so the old quantity is parked although the
    // same statement zeroes it: 5 becomes QTAUXRECPORCFOP 5 and QUANTIDADE 0. The filter on
    // non-zero quantities makes a second run harmless, as it would otherwise park 0 over the 5.
    // The branch setting is not tested here; that is up to the caller.
    executa(m_.Conexao(),
            QStringLiteral("UPDATE PEDIDOI SET QTAUXRECPORCFOP = QUANTIDADE, QUANTIDADE = 0 "
                           "WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO "
                           "AND COALESCE(CANCELADO, 'N') <> 'S' AND COALESCE(QUANTIDADE, 0) <> 0 "
                           "AND CFOP IN (SELECT CFOP FROM CFOP WHERE GERARECEBERCFOP = 'N')"),
            {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
             {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
             {QStringLiteral("PCODPEDIDO"), CodPedido}});
}

double TReceberFormulariosFatura::FValorSemReceberNota(const QString& CodEmpresa, const QString& NumNF,
                                                       const QString& Serie)
{
    if (!FReceberPorCFOP())
        return 0;
    // The discount is per unit and lowers the goods value, while IPI is taken on the undiscounted
    // price. Price 100, discount 10, quantity 2 and IPI 5 give 90 * 2 + 100 * 2 * 5 / 100 = 190.
    // Only a flag of exactly 'N' excludes a CFOP, so a null flag still generates receivables.
    return primeiroValor(m_.Conexao(),
                         QStringLiteral("SELECT SUM((COALESCE(I.PRECOUNIT, 0) - COALESCE(I.DESCONTOVLR, 0)) * "
                                        "COALESCE(I.QUANTIDADE, 0) + COALESCE(I.PRECOUNIT, 0) * "
                                        "COALESCE(I.QUANTIDADE, 0) * COALESCE(I.ALIQIPI, 0) / 100) FROM NFSAIDI I "
                                        "JOIN CFOP C ON C.CFOP = I.CFOP WHERE I.CODEMPRESA = :PCODEMPRESA AND "
                                        "I.NUMNF = :PNUMNF AND I.SERIE = :PSERIE AND C.GERARECEBERCFOP = 'N'"),
                         {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                          {QStringLiteral("PNUMNF"), NumNF},
                          {QStringLiteral("PSERIE"), Serie}})
        .toDouble();
}

double TReceberFormulariosFatura::FValorSemReceberPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido)
{
    if (!FReceberPorCFOP())
        return 0;
    // Both places marked %1 receive the same quantity expression, so goods and IPI use one
    // quantity. An item parked by PZeraQuantidadeSemReceber with QUANTIDADE 0 and QTAUXRECPORCFOP
    // 5 counts as 5, so the result is the same before and after the parking. Cancelled items are
    // left out, a null CANCELADO meaning not cancelled.
    return primeiroValor(m_.Conexao(),
                         QStringLiteral("SELECT SUM((COALESCE(I.PRECOUNIT, 0) - COALESCE(I.DESCONTOVLR, 0)) * "
                                        "%1 + COALESCE(I.PRECOUNIT, 0) * %1 * COALESCE(I.ALIQIPI, 0) / 100) "
                                        "FROM PEDIDOI I JOIN CFOP C ON C.CFOP = I.CFOP "
                                        "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.TIPOPEDIDO = :PTIPOPEDIDO AND "
                                        "I.CODPEDIDO = :PCODPEDIDO AND COALESCE(I.CANCELADO, 'N') <> 'S' AND "
                                        "C.GERARECEBERCFOP = 'N'")
                             .arg(QStringLiteral("CASE WHEN COALESCE(I.QUANTIDADE, 0) = 0 THEN "
                                                 "COALESCE(I.QTAUXRECPORCFOP, 0) ELSE I.QUANTIDADE END")),
                         {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                          {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                          {QStringLiteral("PCODPEDIDO"), CodPedido}})
        .toDouble();
}

// Tells whether receivables are created per invoice. All conditions must hold at once: the mode is
// active, printing is ticked, a payment form exists, no return was processed and the operation
// generates receivables. Without an operation the answer is false.
bool TReceberFormulariosFatura::FUmReceberPorNota()
{
    const TCdoperc* op = m_.CdOperc();
    return m_.UmReceberPorNotaAtivo && m_.Marcado(QStringLiteral("CheckImprimir")) && m_.FFormaPagamento
           && !m_.DevolucaoProcessada && op && op->GetGerarec() == QLatin1String("S");
}

// Creates the receivables of each listed invoice and writes the resulting cash and term totals
// back to it. Notas and Series are parallel lists, matched by position.
void TReceberFormulariosFatura::PGeraReceberNotas(const QStringList& Notas, const QStringList& Series)
{
    if (!m_.FFormaPagamento)
        return;
    // The composite's condition lends each invoice its term; its own
    // number and observation come back afterwards.
    TCondicaoPagamento& condicao = m_.FFormaPagamento->GetCondicao();
    // The members copy the number and observation when the object is created, before the loop
    // changes them. The destructor puts them back on every way out, including an exception from
    // the middle of the loop.
    struct TRestaura {
        TCondicaoPagamento& condicao;
        QString numDocumento = condicao.GetNumDocumento();
        QString observacao = condicao.GetObservacao();
        ~TRestaura()
        {
            condicao.SetNumDocumento(numDocumento);
            condicao.SetObservacao(observacao);
        }
    } restaura{condicao};
    for (int i = 0; i < Notas.size(); ++i) {
        // value gives an empty series when Series is shorter than Notas, where indexing would go
        // out of bounds.
        const QString serie = Series.value(i);
        const consultaFatura::Parametros chave{{QStringLiteral("CODEMPRESA"), TMotorFatura::Filial()},
                                               {QStringLiteral("NUMNF"), Notas[i]},
                                               {QStringLiteral("SERIE"), serie}};
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral("SELECT COALESCE(TOTALNF, 0) AS TOTALNF, COALESCE(VALORISSRETIDO, 0) AS ISSRETIDO "
                                  "FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE");
        consultaFatura::vincula(q, chave);
        q.Open();
        // An invoice that is not stored gets no receivables, and the loop goes on with the next
        // one.
        if (q.Eof())
            continue;
        // A total of 1000.00 with 50.00 of withheld ISS and 190.00 of items without receivables
        // gives 860.00. The last term is 0 unless the branch bills by CFOP.
        const double valor = FArredonda(2, q.FieldByName(QStringLiteral("TOTALNF")).AsFloat()
                                               + q.FieldByName(QStringLiteral("ISSRETIDO")).AsFloat()
                                               - FValorSemReceberNota(TMotorFatura::Filial(), Notas[i], serie));
        q.Close();
        const std::unique_ptr<TCondicaoPagamento> gerada = m_.Financeiro().FGerarReceberNota(Notas[i], serie, valor);
        consultaFatura::Parametros valores = chave;
        // When no condition comes back both totals are written as 0, replacing whatever the
        // invoice held.
        valores << qMakePair(QStringLiteral("AVISTA"), QVariant(gerada ? gerada->TotalAVista() : 0.0))
                << qMakePair(QStringLiteral("APRAZO"), QVariant(gerada ? gerada->TotalAPrazo() : 0.0));
        executa(m_.Conexao(),
                QStringLiteral("UPDATE NFSAIDC SET TOTALAVISTA = :AVISTA, TOTALAPRAZO = :APRAZO "
                               "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                valores);
    }
}

// Hands the receivables that came from NumDocOrig to the integration, each document after its
// movements. Both the general switch and the receivables switch must be on.
void TReceberFormulariosFatura::PIntegraReceber(const QString& CodEmpresa, const QString& NumDocOrig)
{
    if (!TFormulariosFatura::FIntegracaoLigada() || !parametros::FIntegraReceber(m_.Conexao()))
        return;
    struct DocumentoReceber {
        QString CodCliente, TipoDocto, CodDocto;
    };
    // The documents are read into memory and the query is destroyed at the end of its block, so no
    // cursor is open on DOCUREC while the integration rows are written.
    QList<DocumentoReceber> documentos;
    {
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral("SELECT CODCLIENTE, TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :E "
                                  "AND NUMDOCORIG = :D ORDER BY CODCLIENTE, TIPODOCTO, CODDOCTO");
        consultaFatura::vincula(q, {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("D"), NumDocOrig}});
        for (q.Open(); !q.Eof(); q.Next())
            documentos.append({q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(),
                               q.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
                               q.FieldByName(QStringLiteral("CODDOCTO")).AsString()});
    }
    const QString sufixo = QStringLiteral(";");
    for (const DocumentoReceber& d : documentos) {
        // Read out in full before writing, as with the documents. Movements lacking a type or
        // number are left out, because both are part of the key passed on below.
        QList<QPair<QString, QString>> movimentos;
        {
            TSQLQuery q(m_.Conexao());
            q.SQL() << QStringLiteral("SELECT TIPOMOV, NUMORD FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C "
                                      "AND TIPODOCTO = :T AND CODDOCTO = :D AND TIPOMOV IS NOT NULL "
                                      "AND NUMORD IS NOT NULL ORDER BY TIPOMOV, NUMORD");
            consultaFatura::vincula(q, {{QStringLiteral("E"), CodEmpresa},
                                        {QStringLiteral("C"), d.CodCliente},
                                        {QStringLiteral("T"), d.TipoDocto},
                                        {QStringLiteral("D"), d.CodDocto}});
            for (q.Open(); !q.Eof(); q.Next())
                movimentos.append({q.FieldByName(QStringLiteral("TIPOMOV")).AsString(),
                                   q.FieldByName(QStringLiteral("NUMORD")).AsString()});
        }
        for (const auto& [tipoMov, numOrd] : movimentos)
            PGravaMvIntegLinha(m_.Conexao(), QStringLiteral("MOVIREC"),
                               {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                {QStringLiteral("TIPODOCTO"), d.TipoDocto},
                                {QStringLiteral("CODDOCTO"), d.CodDocto},
                                {QStringLiteral("CODCLIENTE"), d.CodCliente},
                                {QStringLiteral("TIPOMOV"), tipoMov},
                                {QStringLiteral("NUMORD"), numOrd}},
                               QStringLiteral("I"), QStringLiteral("MoviRec"), sufixo);
        // Written even when the document has no movements.
        PGravaMvIntegLinha(m_.Conexao(), QStringLiteral("DOCUREC"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("CODCLIENTE"), d.CodCliente},
                            {QStringLiteral("TIPODOCTO"), d.TipoDocto},
                            {QStringLiteral("CODDOCTO"), d.CodDocto}},
                           QStringLiteral("I"), QStringLiteral("DocuRec"), sufixo);
    }
}

// The order's receivables are found by an origin number made of the order type directly followed
// by the trimmed order number. Nothing is handed over without a payment form or when the operation
// generates no receivables.
void TReceberFormulariosFatura::PIntegraReceberPedido()
{
    const TCdoperc* op = m_.CdOperc();
    if (!m_.FFormaPagamento || !op || op->GetGerarec() != QLatin1String("S"))
        return;
    PIntegraReceber(TMotorFatura::Filial(),
                    TMotorFatura::TipoPedidoNota + m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed());
}

void TReceberFormulariosFatura::PRateioCentroCusto(const QString& NumOrd, const QString& CodCliente)
{
    // The document type is the first two characters of the form's code: "NF000123" gives "NF".
    const QString tipo = m_.Visao().Texto(QStringLiteral("CodDocto")).left(2);
    // Called for the count it leaves in m_.QtdeDocumentosReceber, which the next test reads; its
    // return value is not used. The order of the two statements therefore matters.
    m_.Execucao().FExistemDocumentosReceber(TMotorFatura::Filial(), tipo, NumOrd, CodCliente);
    if (m_.QtdeDocumentosReceber == 0
        || !receberFormulariosDetalhe::marcaParanf(m_, &TParanf::GetUsarateiocxacentrocusto))
        return;
    TMotorFatura::Dialogos().RateioCentroCusto(TMotorFatura::Filial(), tipo, NumOrd, CodCliente);
}

QString TReceberFormulariosFatura::PGravaXmlTransferencia()
{
    const TCdoperc* op = m_.CdOperc();
    const auto sim = [](const QString& Valor) { return Valor == QLatin1String("S"); };
    // Any one of these flags being "S" ends the step with an empty answer, as does a missing
    // operation.
    if (!op || op->GetTransfentrefiliais() != 1 || sim(op->GetGerarec()) || sim(op->GetGerapagar())
        || sim(op->GetGeractb()))
        return {};
    // Both lists are filled from the same row, so one index gives an invoice's number and its
    // series.
    QStringList notas, series;
    {
        TSQLQuery q(m_.Conexao());
        q.SQL() << QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' "
                                  "AND CODPEDIDO = :P ORDER BY NUMNF");
        consultaFatura::vincula(q, {{QStringLiteral("E"), TMotorFatura::Filial()},
                                    {QStringLiteral("P"), m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed()}});
        for (q.Open(); !q.Eof(); q.Next()) {
            notas << q.FieldByName(QStringLiteral("NUMNF")).AsString();
            series << q.FieldByName(QStringLiteral("SERIE")).AsString();
        }
    }
    QString falhas;
    const QString pasta = plataforma::pastaPrograma();
    for (int i = 0; i < notas.size(); ++i) {
        // The generator gets the folder without its last character, while the file is opened below
        // with the folder as it stands. Invoice 123 is read from XML_NFE123.XML there.
        const QString resultado =
            TXmlNFeNaoAssinado::FGeraXml(m_.Conexao(), TMotorFatura::Filial(), notas[i], series[i], pasta.chopped(1));
        QFile arquivo(pasta + QStringLiteral("XML_NFE") + notas[i] + QStringLiteral(".XML"));
        // A non-empty result is the reason of a failure. It is added to the answer, separated by a
        // carriage return, and the remaining invoices are still processed; COMPLNF keeps what it
        // had for this one.
        if (!resultado.isEmpty()) {
            falhas += (falhas.isEmpty() ? QString() : QStringLiteral("\r")) + resultado;
            continue;
        }
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        // The file's bytes are decoded as UTF-8 before they are bound. Being an UPDATE, this fills
        // an existing COMPLNF row and does not create one.
        consultaFatura::executa(m_.Conexao(),
                                QStringLiteral("UPDATE COMPLNF SET XMLNAOASSINADO = :X WHERE NUMNF = :N AND SERIE = :S "
                                               "AND CODEMPRESA = :E"),
                                {{QStringLiteral("X"), QString::fromUtf8(arquivo.readAll())},
                                 {QStringLiteral("N"), notas[i]},
                                 {QStringLiteral("S"), series[i]},
                                 {QStringLiteral("E"), TMotorFatura::Filial()}});
    }
    return falhas;
}
