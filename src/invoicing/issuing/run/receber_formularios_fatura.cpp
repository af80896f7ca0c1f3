/*
 * Decides how much of an invoice or order becomes receivables, generates them invoice by invoice,
 * and hands the results on to the integration journal, the cost-centre apportionment and the XML
 * kept for branch transfers. The engine m_ links the steps: its form supplies the order and
 * document codes, its operation and payment composite decide whether a step runs, and DAOs on its
 * connection read and write the rows. The payment condition belongs to that shared composite, so
 * the step that lends it to each invoice also puts it back. Journaling works from stored rows, so
 * the receivables must be written before it is called.
 */
#include "invoicing/issuing/run/receber_formularios_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/run/consultas_formularios_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/paranf.h"
#include "platform/pasta_programa.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "core/texto/arredondamento.h"

#include <QFile>
#include "params/parametros_bo.h"


namespace receberFormulariosDetalhe {

// Campo picks the PARANF getter to read, so one test serves several flags. Surrounding blanks are
// ignored, only a capital S counts as on, and without a PARANF record the flag is off.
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

// Does not consult FReceberPorCFOP, unlike the two value methods below, so a caller that wants the
// parameter respected must test it first.
void TReceberFormulariosFatura::PZeraQuantidadeSemReceber(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido)
{
    TPedidoiDaoImpl(m_.Conexao()).ZeraQuantidadeSemReceber(CodEmpresa, TipoPedido, CodPedido);
}

double TReceberFormulariosFatura::FValorSemReceberNota(const QString& CodEmpresa, const QString& NumNF,
                                                       const QString& Serie)
{
    // With the parameter off the answer is 0 and no query runs, so a caller can subtract the
    // result without testing the parameter itself.
    if (!FReceberPorCFOP())
        return 0;
    return TConsultasFormulariosFatura(m_.Conexao()).ValorSemReceberDaNota(CodEmpresa, NumNF, Serie);
}

double TReceberFormulariosFatura::FValorSemReceberPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido)
{
    if (!FReceberPorCFOP())
        return 0;
    return TConsultasFormulariosFatura(m_.Conexao()).ValorSemReceberDoPedido(CodEmpresa, TipoPedido, CodPedido);
}

bool TReceberFormulariosFatura::FUmReceberPorNota()
{
    const TCdoperc* op = m_.CdOperc();
    // The chain stops at the first condition that fails. There may be no operation loaded, so op
    // is tested before its flag is read.
    return m_.Preparacao().UmReceberPorNotaAtivo() && m_.Marcado(QStringLiteral("CheckImprimir")) && m_.Financeiro().FFormaPagamento()
           && !m_.Financeiro().DevolucaoProcessada() && op && op->GetGerarec() == QLatin1String("S");
}

void TReceberFormulariosFatura::PGeraReceberNotas(const QStringList& Notas, const QStringList& Series)
{
    if (!m_.Financeiro().FFormaPagamento())
        return;
    // The composite's condition lends each invoice its term; its own
    // number and observation come back afterwards.
    TCondicaoPagamento& condicao = m_.Financeiro().FFormaPagamento()->GetCondicao();
    // The initialisers copy the number and observation when restaura is built, before the first
    // invoice changes them; condicao is declared first because they read through it. The
    // destructor puts both back on every way out of the method, an exception included.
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
    TNfsaidcDao notas(m_.Conexao());
    for (int i = 0; i < Notas.size(); ++i) {
        // value(i) gives an empty series when Series is shorter than Notas, where an index would
        // run past the end.
        const QString serie = Series.value(i);
        double total = 0;
        double issRetido = 0;
        // An invoice whose totals cannot be read is passed over: no receivables are generated and
        // its at-sight and term totals are not written.
        if (!notas.LeTotalEIssRetido(TMotorFatura::Filial(), Notas[i], serie, total, issRetido))
            continue;
        // Retained ISS is added to the total and the items without receivables come off. With a
        // total of 1000.00, retained ISS of 50.00 and 200.00 in such items the value is 850.00;
        // with CFOP billing off the last term is 0 and it is 1050.00.
        const double valor =
            FArredonda(2, total + issRetido - FValorSemReceberNota(TMotorFatura::Filial(), Notas[i], serie));
        const std::unique_ptr<TCondicaoPagamento> gerada = m_.Financeiro().FGerarReceberNota(Notas[i], serie, valor);
        // The totals are written even when no condition comes back; both parts are then 0.
        notas.GravaTotaisAVistaAPrazo(TMotorFatura::Filial(), Notas[i], serie, gerada ? gerada->TotalAVista() : 0.0,
                                      gerada ? gerada->TotalAPrazo() : 0.0);
    }
}

void TReceberFormulariosFatura::PIntegraReceber(const QString& CodEmpresa, const QString& NumDocOrig)
{
    if (!TFormulariosFatura::FIntegracaoLigada() || !parametros::FIntegraReceber(m_.Conexao()))
        return;
    struct DocumentoReceber {
        QString CodCliente, TipoDocto, CodDocto;
    };
    // The keys are copied to a list and q goes out of scope before the loop below, so the movement
    // queries and journal writes do not run while this query is still being walked.
    QList<DocumentoReceber> documentos;
    {
        TSQLQuery q(m_.Conexao());
        for (TDocurecDao(m_.Conexao()).AbreChavesDaOrigem(q, CodEmpresa, NumDocOrig); !q.Eof(); q.Next())
            documentos.append({q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(),
                               q.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
                               q.FieldByName(QStringLiteral("CODDOCTO")).AsString()});
    }
    const QString sufixo = QStringLiteral(";");
    for (const DocumentoReceber& d : documentos) {
        QList<QPair<QString, QString>> movimentos;
        {
            TSQLQuery q(m_.Conexao());
            for (TMovirecDao(m_.Conexao()).AbreMovimentosDoDocumento(q, CodEmpresa, d.CodCliente, d.TipoDocto,
                                                                     d.CodDocto);
                 !q.Eof(); q.Next())
                movimentos.append({q.FieldByName(QStringLiteral("TIPOMOV")).AsString(),
                                   q.FieldByName(QStringLiteral("NUMORD")).AsString()});
        }
        // TIPOMOV and NUMORD tell the movements of one document apart in the journal key. A
        // document without movements skips this loop and is still journaled below.
        for (const auto& [tipoMov, numOrd] : movimentos)
            PGravaMvIntegLinha(m_.Conexao(), QStringLiteral("MOVIREC"),
                               {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                {QStringLiteral("TIPODOCTO"), d.TipoDocto},
                                {QStringLiteral("CODDOCTO"), d.CodDocto},
                                {QStringLiteral("CODCLIENTE"), d.CodCliente},
                                {QStringLiteral("TIPOMOV"), tipoMov},
                                {QStringLiteral("NUMORD"), numOrd}},
                               QStringLiteral("I"), QStringLiteral("MoviRec"), sufixo);
        PGravaMvIntegLinha(m_.Conexao(), QStringLiteral("DOCUREC"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("CODCLIENTE"), d.CodCliente},
                            {QStringLiteral("TIPODOCTO"), d.TipoDocto},
                            {QStringLiteral("CODDOCTO"), d.CodDocto}},
                           QStringLiteral("I"), QStringLiteral("DocuRec"), sufixo);
    }
}

void TReceberFormulariosFatura::PIntegraReceberPedido()
{
    const TCdoperc* op = m_.CdOperc();
    if (!m_.Financeiro().FFormaPagamento() || !op || op->GetGerarec() != QLatin1String("S"))
        return;
    // The origin is the order type followed by the trimmed number: order 1234 of type 51 is looked
    // up as 511234. A blank left between the two would give a different key.
    PIntegraReceber(TMotorFatura::Filial(),
                    TMotorFatura::TipoPedidoNota + m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed());
}

void TReceberFormulariosFatura::PRateioCentroCusto(const QString& NumOrd, const QString& CodCliente)
{
    const QString tipo = m_.Visao().Texto(QStringLiteral("CodDocto")).left(2);
    // Called for the count it leaves in the run, which the next test reads; its own answer is not
    // used. The order matters, since the count would otherwise be the one from before this call.
    m_.Execucao().FExistemDocumentosReceber(TMotorFatura::Filial(), tipo, NumOrd, CodCliente);
    if (m_.Execucao().QtdeDocumentosReceber() == 0
        || !receberFormulariosDetalhe::marcaParanf(m_, &TParanf::GetUsarateiocxacentrocusto))
        return;
    TMotorFatura::Dialogos().RateioCentroCusto(TMotorFatura::Filial(), tipo, NumOrd, CodCliente);
}

QString TReceberFormulariosFatura::PGravaXmlTransferencia()
{
    const TCdoperc* op = m_.CdOperc();
    const auto sim = [](const QString& Valor) { return Valor == QLatin1String("S"); };
    // The transfer flag must be exactly 1 and none of the three generation flags may be S. Leaving
    // here gives the same empty text as a run without failures.
    if (!op || op->GetTransfentrefiliais() != 1 || sim(op->GetGerarec()) || sim(op->GetGerapagar())
        || sim(op->GetGeractb()))
        return {};
    // The two lists run in step: series[i] belongs to notas[i], so both must be filled together.
    QStringList notas, series;
    {
        TSQLQuery q(m_.Conexao());
        for (TNfsaidcDao(m_.Conexao())
                 .AbreNotasDoPedidoVenda(q, TMotorFatura::Filial(), m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed());
             !q.Eof(); q.Next()) {
            notas << q.FieldByName(QStringLiteral("NUMNF")).AsString();
            series << q.FieldByName(QStringLiteral("SERIE")).AsString();
        }
    }
    QString falhas;
    const QString pasta = plataforma::pastaPrograma();
    for (int i = 0; i < notas.size(); ++i) {
        // FGeraXml gets the folder without its last character, while the path below uses it whole.
        // pasta must therefore end in a single separator, and chopped(1) needs at least one
        // character to drop.
        const QString resultado =
            TXmlNFeNaoAssinado::FGeraXml(m_.Conexao(), TMotorFatura::Filial(), notas[i], series[i], pasta.chopped(1));
        QFile arquivo(pasta + QStringLiteral("XML_NFE") + notas[i] + QStringLiteral(".XML"));
        // A non-empty result is the reason of a failure. It joins falhas and the loop goes on, so
        // one failed invoice does not keep the others from storing their XML.
        if (!resultado.isEmpty()) {
            falhas += (falhas.isEmpty() ? QString() : QStringLiteral("\r")) + resultado;
            continue;
        }
        if (!arquivo.open(QIODevice::ReadOnly))
            continue;
        TComplnfDao(m_.Conexao())
            .GravaXmlNaoAssinado(TMotorFatura::Filial(), notas[i], series[i], QString::fromUtf8(arquivo.readAll()));
    }
    return falhas;
}
