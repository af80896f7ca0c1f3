// The instalment table of the invoice form: from the receivables the

#include "printing/layouts/consultas_impressao_nf.h"
// billing generated, or from the payment term or the order's instalments
// where the installation prints due dates of invoices without receivables.
#include "printing/layouts/dm_imprime_nf.h"

#include "core/funcoes/relogio.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "printing/print_fast.h"

namespace {

const QString kMascaraDuplicata = QStringLiteral("###,###,##0.00");

// Turns a 1-based instalment number into its letter: 1 gives A, 7 gives G, and 24, the highest
// number passed here, gives X. Numbers below 1 or above 26 would fall outside the alphabet.
QString letraParcela(int Numero)
{
    return QString(QChar(QLatin1Char('A').unicode() + Numero - 1));
}

}  // namespace

// Value-initialises the slots, so a slot that is not refilled afterwards holds no text from an
// earlier invoice.
void TDmImprimeNF::PLimpaDuplicatas()
{
    duplicatas_.fill(TDuplicataNF{});
}

// Fills the table without receivables. A non-blank CodPrazo decides the route alone: if its lookup
// finds nothing the method returns and does not fall back to the order's instalments. Neither
// route clears the table first, so slots that are not written keep what they had.
void TDmImprimeNF::PMontaParcelasSemCR(const QString& DocumentoBase, const QString& CodPrazo, const QString& TotalNF,
                                       const QString& CodPedido, const QString& TipoPedido,
                                       const QString& CodEmpresa)
{
    if (!CodPrazo.trimmed().isEmpty()) {
        const std::optional<QList<int>> prazos = TConsultasImpressaoNF::PrazosDaCondicao(conexao_, CodPrazo);
        if (!prazos)
            return;
        // Positions are read from 1 to 7, so the list needs at least eight entries and its entry 0
        // is not used here.
        auto prazo = [&prazos](int i) { return prazos->at(i); };
        int n = 1;
        // Searches backwards for the last non-zero term, which fixes the number of instalments.
        // Terms of 30, 60 and 90 days give n = 3, and a total of 900 is then split into 300 each.
        // With nothing beyond position 1, n stays 1.
        for (int i = 7; i >= 2; --i) {
            if (prazo(i) != 0) {
                n = i;
                break;
            }
        }
        const double total = FValorTexto(TotalNF.trimmed());
        for (int i = 1; i <= n; ++i) {
            TDuplicataNF& d = duplicatas_[static_cast<size_t>(i - 1)];
            d.Numero = DocumentoBase + QLatin1Char('-') + letraParcela(i);
            // Due dates count from the current day given by relogio, not from a date on the
            // invoice. A single instalment with a zero term is shown as payable on sight.
            if (prazo(i) != 0)
                d.Vencimento = formatoBR::data(relogio::hoje().addDays(prazo(i)));
            else if (n == 1)
                d.Vencimento = QStringLiteral("À VISTA");
            d.Valor = formatarMascara(kMascaraDuplicata, total / n);
        }
        return;
    }
    if (TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return;
    const std::optional<QList<TConsultasImpressaoNF::TParcela>> parcelas =
        TConsultasImpressaoNF::ParcelasDoPedido(conexao_, CodEmpresa, TipoPedido, CodPedido);
    if (!parcelas)
        return;
    // Slot and letter follow the instalment's position in the order, so a skipped one leaves a
    // gap: with only 1 and 3 filled, slots 0 and 2 are written with letters A and C. Both the list
    // and the table must hold 24 entries.
    for (int i = 1; i <= 24; ++i) {
        const TConsultasImpressaoNF::TParcela& parcela = parcelas->at(i - 1);
        const double valor = parcela.Valor;
        if (valor == 0 || parcela.SemVencimento)
            continue;
        TDuplicataNF& d = duplicatas_[static_cast<size_t>(i - 1)];
        d.Numero = DocumentoBase + QLatin1Char('-') + letraParcela(i);
        d.Vencimento = parcela.Vencimento;
        d.Valor = formatarMascara(kMascaraDuplicata, valor);
    }
}

// False means this method has already run MatrizDocuRec for the order's first invoice; true means
// it left the table alone. Calling it is therefore not a mere query.
bool TDmImprimeNF::FUsaDocuRecDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    const std::optional<QPair<QString, QString>> pedido =
        TConsultasImpressaoNF::PrimeiroPedidoDaNota(conexao_, CodEmpresa, NumNF, Serie);
    auto* params = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_));
    const auto paranfe = params->RetornaParanfe(CodEmpresa);
    const auto paranfse = params->RetornaParanfse();
    // Missing parameters read as an empty environment. Without NF-e parameters the test below
    // returns true, while missing NFS-e parameters do not by themselves prevent the switch to the
    // first invoice.
    const QString ambienteNFe = paranfe ? paranfe->GetTipoambiente().trimmed() : QString();
    const QString ambienteNFSe = paranfse ? paranfse->GetTipoambiente().trimmed() : QString();
    if (ambienteNFe != QLatin1String("2") || !ambienteNFSe.isEmpty() || !pedido)
        return true;

    // A test-environment invoice of an order billed over several numbers:
    // the receivables were generated under the order's first invoice.
    const QString primeira =
        TConsultasImpressaoNF::PrimeiraNotaDoPedido(conexao_, CodEmpresa, pedido->first, pedido->second, Serie);
    if (primeira.isEmpty())
        return true;
    // The second argument is an invoice number here, although the parameter is called CodPedido;
    // it only has to complete the origin key.
    MatrizDocuRec(QStringLiteral("VP"), primeira);
    return false;
}

// Loads the receivables of one origin document into the table, packed from slot 0 in query order,
// then adds the cash amount of the closing, if there is one.
void TDmImprimeNF::MatrizDocuRec(const QString& TipoPedido, const QString& CodPedido)
{
    // Type and number are joined without a separator, so VP and 123 look for VP123.
    const QString chave = TipoPedido + CodPedido;
    abrir(QStringLiteral("QDocRec"), TConsultasImpressaoNF::ReceberDoDocumento(ValoresLogin().FilialLogada, chave));
    TClientDataSet& docs = conjunto(QStringLiteral("QDocRec"));
    const int quantos = docs.RecordCount();
    // Clears only when the query returned rows; otherwise instalments already in the table
    // survive. The test comes before the filters below, so rows that are all filtered out leave an
    // empty table.
    if (quantos > 0)
        PLimpaDuplicatas();

    auto* params = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_));
    const auto parafat = params->RetornaParafat();
    const bool descFinanc = parafat && MarcaSim(parafat->GetDescfinancnf());
    // The financial discount is spread evenly over the rows returned: 30 over 3 rows adds 10 to
    // each printed value. The count check also avoids dividing by zero.
    const double parte = descFinanc && quantos > 0
                             ? real(QStringLiteral("PedidoC"), QStringLiteral("DESCFINANCEIRO")) / quantos
                             : 0;
    const QString numNF = texto(QStringLiteral("NFSaidC"), QStringLiteral("NUMNF"));
    const QString cliente = texto(QStringLiteral("NFSaidC"), QStringLiteral("CODCLIENTE"));
    size_t r = 0;
    // Stops at the first row with another origin key, so the rows of this key have to come first
    // in the result.
    for (docs.First(); !docs.Eof() && texto(QStringLiteral("QDocRec"), QStringLiteral("NUMDOCORIG")) == chave;
         docs.Next()) {
        const QString codDocto = texto(QStringLiteral("QDocRec"), QStringLiteral("CODDOCTO"));
        if (umReceberPorNota_ && codDocto.left(8) != numNF.left(8))
            continue;
        if (texto(QStringLiteral("QDocRec"), QStringLiteral("CODCLIENTE")) != cliente)
            continue;
        if (r >= duplicatas_.size())
            break;
        TDuplicataNF& d = duplicatas_[r++];
        d.Numero = codDocto;
        const QString vencimento = texto(QStringLiteral("QDocRec"), QStringLiteral("DT_VENCIMENTO"));
        // The comparison is between texts, so both dates must be in the same format to match.
        d.Vencimento = vencimento == ValoresLogin().DataMovimento ? QStringLiteral("A VISTA") : vencimento;
        d.Valor = formatarMascara(kMascaraDuplicata, real(QStringLiteral("QDocRec"), QStringLiteral("VALORDOCTO"))
                                                 - real(QStringLiteral("QDocRec"), QStringLiteral("VALORDESC")) + parte);
    }

    const double dinheiro =
        TConsultasImpressaoNF::DinheiroDoEncerramento(conexao_, ValoresLogin().FilialLogada, TipoPedido, CodPedido);
    // Cash takes the next free slot and gets no document number; when the table is full it is not
    // shown.
    if (dinheiro > 0 && r < duplicatas_.size()) {
        duplicatas_[r].Vencimento = QStringLiteral("A VISTA");
        duplicatas_[r].Valor = formatarMascara(kMascaraDuplicata, dinheiro);
    }
}
