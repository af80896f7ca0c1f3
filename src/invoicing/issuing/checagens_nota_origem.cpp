// The origin invoice that complements, returns and some adjustment invoices
// refer to ("Nº Nota Original" and "Série NF Orig."), and the small look-ups
// of the form that go with it.
#include "invoicing/issuing/checagens_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/interface/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/dialogs/notas_mesmo_num_bo.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/transporte_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/info_importacao_nfe.h"

#include <stdexcept>

using namespace Qt::Literals::StringLiterals;
using consultaFatura::primeiroValor;

namespace notaOrigemDetalhe {

// Compared with the motor's UltimaTecla: leaving the number or the series by another key or by the
// mouse does not start the check.
constexpr int kTeclaEnter = 13;

// Moves the focus only to a control that is enabled and visible; otherwise the focus stays where
// it is.
void focaNumeroOrigem(IVisaoFatura& v, const QString& Controle = u"NotaComplemento"_s)
{
    if (v.Habilitado(Controle) && v.Visivel(Controle))
        v.Focar(Controle);
}

// A refusal that empties the number typed.
bool recusaLimpando(IVisaoFatura& v, const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    v.DefinirTexto(u"NotaComplemento"_s, {});
    focaNumeroOrigem(v);
    return false;
}

}  // namespace notaOrigemDetalhe

using namespace notaOrigemDetalhe;

// Selects the branch of FValidaNotaOrigem that looks among the purchase invoices (NFENTRC) instead
// of the issued ones. Without an operation the answer is false, so the issued invoices are used.
bool TChecagensFatura::FAntecipacaoIcmsArroz() const
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    return op && op->GetTpoperacao() == u"D"_s && op->GetAntecipaicmsarroz() == u"S"_s;
}

// Passes false, so the number is only normalised or resolved here; the full check of the origin
// invoice waits for a call with true. The answer is dropped because the messages and the focus are
// handled inside.
void TChecagensFatura::NotaComplementoExit()
{
    if (m_.UltimaTecla == kTeclaEnter)
        FValidaNotaOrigem(false);
}

// The series is formatted on any exit, the number is checked only after Enter.
void TChecagensFatura::edSerieNfOrigemExit()
{
    PFormataSerieOrigem();
    if (m_.UltimaTecla == kTeclaEnter)
        FValidaNotaOrigem(false);
}

// A changed number drops the purchase invoice chosen before, so the next check has it selected
// again.
void TChecagensFatura::NotaComplementoChange() { FNotaEntradaResolvida = false; }

// A series holding digits is padded with zeros to two positions, "1" becoming "01"; one without
// digits, such as a letter or a blank, stays as typed.
void TChecagensFatura::PFormataSerieOrigem()
{
    IVisaoFatura& v = m_.Visao();
    const QString serie = v.Texto(u"edSerieNfOrigem"_s);
    if (!FSomenteNumeros(serie).isEmpty())
        v.DefinirTexto(u"edSerieNfOrigem"_s, FStrZero(serie, 2));
}

// Normalises the origin number and, with Validar, checks the invoice behind it in steps that build
// on each other: series, header, series of the stored lines, items, access key, CFOP and import
// data. Each refusal shows its message and returns false. An empty number is accepted unless
// FAntecipacaoIcmsArroz holds, so a caller that requires an origin invoice has to test for it
// beforehand. The form's number and series may be rewritten on the way.
bool TChecagensFatura::FValidaNotaOrigem(bool Validar)
{
    IVisaoFatura& v = m_.Visao();
    const bool arroz = FAntecipacaoIcmsArroz();
    if (v.Texto(u"NotaComplemento"_s).trimmed().isEmpty()) {
        if (!arroz)
            return true;
        TMessageUtil::MostrarAlerta(u"Número de nota fiscal de entrada original não pode ficar vazio."_s);
        v.Focar(u"NotaComplemento"_s);
        return false;
    }
    if (!arroz) {
        // The queries below compare NUMNF for equality, so the number is first brought to eight
        // positions: "1234" becomes "00001234".
        v.DefinirTexto(u"NotaComplemento"_s, FStrZero(v.Texto(u"NotaComplemento"_s), 8));
    } else {
        // The purchase invoice is searched under the supplier code kept in the customer's own
        // register, as the form only knows the customer.
        FNotaEntradaFornecedor = FFornecedorCliente(m_.Entrada().Campos().CodCliente);
        // Once resolved, FNotaEntradaNumero keeps the chosen invoice, so a further exit or the
        // final check does not ask for the selection again.
        if (!FNotaEntradaResolvida)
            TNotasMesmoNumBO(m_.Conexao())
                .PSelecionaNota(v.Texto(u"NotaComplemento"_s), TMotorFatura::Filial(), FNotaEntradaNumero,
                                FNotaEntradaFornecedor);
        // The box may now show the supplier's original number instead of the one searched for; the
        // number searched for lives on in FNotaEntradaNumero.
        v.DefinirTexto(u"NotaComplemento"_s, FNotaEntradaOriginal(FNotaEntradaNumero, FNotaEntradaFornecedor));
        if (!v.Texto(u"NotaComplemento"_s).isEmpty()) {
            // Set after the text is written, so that even a change event raised by that write
            // cannot clear it. This branch returns here: the series, key and CFOP checks below are
            // not made for purchase invoices.
            FNotaEntradaResolvida = true;
            return true;
        }
        TMessageUtil::MostrarAlerta(u"Informe um número de nota fiscal de entrada original válido."_s);
        v.Focar(u"NotaComplemento"_s);
        FNotaEntradaResolvida = false;
        return false;
    }
    if (!Validar)
        return true;

    if (v.Texto(u"edSerieNfOrigem"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Série de nota fiscal de origem não pode ficar vazio."_s);
        v.Focar(u"edSerieNfOrigem"_s);
        return false;
    }
    // Done before the searches, because Enter on the number or a direct call may arrive with a
    // series that was never formatted.
    PFormataSerieOrigem();

    const TCdoperc* op = m_.Entrada().CdOperc();
    // This adjustment has no origin invoice looked up in NFSAIDC; it passes, unless the credit
    // balance box is at entry 2, where the transport's own check of the balance decides.
    if (op && op->GetTpoperacao() == u"C"_s && op->GetNfajusteicmsst() == 3)
        return v.Indice(u"cmbSaldoCredor"_s) != 2 || m_.Transporte().FConfereNotaSaldoCredor();

    const QString filial = TMotorFatura::Filial();
    const QString numero = v.Texto(u"NotaComplemento"_s);
    {
        TSQLQuery q(m_.Conexao());
        q.SQL() << u"SELECT CODCLIENTE, CANCELADO FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                   "AND SERIE = :PSERIE"_s;
        q.ParamByName(u"PCODEMPRESA"_s).SetAsString(filial);
        q.ParamByName(u"PNUMNF"_s).SetAsString(numero);
        q.ParamByName(u"PSERIE"_s).SetAsString(v.Texto(u"edSerieNfOrigem"_s));
        q.Open();
        // A header without a customer code is treated like a missing invoice.
        if (q.Eof() || q.FieldByName(u"CODCLIENTE"_s).AsString().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Número da nota fiscal original não cadastrada no sistema."_s);
            v.Focar(u"NotaComplemento"_s);
            return false;
        }
        if (q.FieldByName(u"CANCELADO"_s).AsString() == u"S"_s)
            return recusaLimpando(v, u"A nota fiscal já foi cancelada."_s);
    }

    // The series the invoice was stored with, asked when it differs.
    {
        // Answers nullopt when no line exists, which differs from a line whose series is empty;
        // only the first case leads to the second search.
        auto serieDasLinhas = [&](bool ComSerie) {
            TSQLQuery q(m_.Conexao());
            q.SQL() << u"SELECT NUMNF, CODPEDIDO, SERIE FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF"_s;
            if (ComSerie)
                q.SQL() << u" AND SERIE = :PSERIE"_s;
            q.ParamByName(u"PCODEMPRESA"_s).SetAsString(filial);
            q.ParamByName(u"PNUMNF"_s).SetAsString(numero);
            if (ComSerie)
                q.ParamByName(u"PSERIE"_s).SetAsString(v.Texto(u"edSerieNfOrigem"_s));
            q.Open();
            return q.Eof() ? std::optional<QString>() : std::optional<QString>(q.FieldByName(u"SERIE"_s).AsString());
        };
        // The typed series is tried first, so a number that exists in several series is not
        // offered another one while its own lines are found. Without a match, the first line of
        // that number supplies the series for the question.
        std::optional<QString> guardada = serieDasLinhas(true);
        if (!guardada)
            guardada = serieDasLinhas(false);
        const QString serie = guardada.value_or(QString());
        if (serie != v.Texto(u"edSerieNfOrigem"_s)
            && TMessageUtil::Confirmar(u"A Nota Fiscal \""_s + numero + u"\" está no sistema com a série \""_s
                                       + serie.trimmed() + u"\". Deseja alterar a série?"_s))
            v.DefinirTexto(u"edSerieNfOrigem"_s, serie);
    }

    // Read again, since the question above may have replaced it. If the user declined, the typed
    // series goes on and the item search below decides.
    const QString serie = v.Texto(u"edSerieNfOrigem"_s);
    QString pedidoOrigem;
    {
        TSQLQuery q(m_.Conexao());
        q.SQL() << u"SELECT NUMNF, CODPEDIDO FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                   "SERIE = :PSERIE"_s;
        q.ParamByName(u"PCODEMPRESA"_s).SetAsString(filial);
        q.ParamByName(u"PNUMNF"_s).SetAsString(numero);
        q.ParamByName(u"PSERIE"_s).SetAsString(serie);
        q.Open();
        // The header was found but has no lines under this series. The focus goes to the IPI value
        // here, not to the number.
        if (q.Eof()) {
            TMessageUtil::MostrarAlerta(u"Nota Fiscal não possui itens . Verifique se a nota fiscal original informada "
                                        "não é uma nota complementar."_s);
            focaNumeroOrigem(v, u"ValorIpi"_s);
            return false;
        }
        // Taken from the first line found; the import data below is loaded for this order.
        pedidoOrigem = q.FieldByName(u"CODPEDIDO"_s).AsString();
    }

    const consultaFatura::Parametros chave = {
        {u"PCODEMPRESA"_s, filial}, {u"PNUMNF"_s, numero}, {u"PSERIE"_s, serie}};
    // A COMPLNFE row without its key is not looked up again among the
    // NFC-e: only a missing row is.
    QVariant acesso = primeiroValor(m_.Conexao(),
                                    u"SELECT COALESCE(CHAVEACESSO, '') FROM COMPLNFE WHERE CODEMPRESA = "
                                    ":PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"_s,
                                    chave);
    if (acesso.isNull())
        acesso = primeiroValor(m_.Conexao(),
                               u"SELECT CHAVEACESSO FROM COMPLNFCE WHERE CODEMPRESA = :PCODEMPRESA AND "
                               "NUMNFCE = :PNUMNF AND SERIE = :PSERIE"_s,
                               chave);
    // Covers a key that is empty in COMPLNFE as well as an invoice found in neither table.
    if (acesso.toString().trimmed().isEmpty())
        return recusaLimpando(v, u"A nota fiscal informada não é uma nota eletrônica."_s);

    if (FCfopDivergente())
        return recusaLimpando(v, u"O CFOP da nota em emissão possui operação divergente do CFOP da nota "
                                 "referenciada.\rIsto gera rejeição por parte da Sefaz. Favor verificar o CFOP das "
                                 "notas."_s);

    // A complement of an import invoice takes over the import data of the origin order: the sale,
    // if there is one, shares the object created here, and the transport loads its data before the
    // values are copied to the form.
    if (op && op->GetTpoperacao() == u"D"_s && op->GetNotaComplementoImportacao() == 1) {
        const QString cliente = m_.Entrada().Campos().CodCliente;
        std::shared_ptr<TInfoImportacaoNFE> importacao(
            TInfoImportacaoNFE::CreateChavesPedido(cliente, pedidoOrigem, TMotorFatura::TipoPedidoNota, filial));
        if (TVendaNF* venda = m_.Documento())
            venda->SetInfoImportacaoNFE(importacao);
        m_.Transporte().PCarregaImportacao(filial, pedidoOrigem, importacao->CodExportador,
                                           TMotorFatura::TipoPedidoNota);
        m_.Transporte().PCopiaValoresImportacao();
    }
    return true;
}

// Compares only the first digit of the two codes: 5102 against 5405 agrees, 5102 against 6102
// diverges. A missing origin invoice counts as no divergence, while an empty NOP diverges from a
// filled CFOP.
bool TChecagensFatura::FCfopDivergente()
{
    IVisaoFatura& v = m_.Visao();
    const QVariant nop = primeiroValor(m_.Conexao(),
                                       u"SELECT COALESCE(NOP, '') FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND "
                                       "NUMNF = :PNUMNF AND SERIE = :PSERIE"_s,
                                       {{u"PCODEMPRESA"_s, TMotorFatura::Filial()},
                                        {u"PNUMNF"_s, v.Texto(u"NotaComplemento"_s)},
                                        {u"PSERIE"_s, v.Texto(u"edSerieNfOrigem"_s)}});
    if (nop.isNull())
        return false;
    return nop.toString().left(1) != m_.Entrada().Campos().CFOPCabec.left(1);
}

// Answers the original number of the purchase invoice, or NumeroNF itself when the row names none,
// and empty when there is no row. It also stores the original number and the issue date in
// members; without a row these keep their former values.
QString TChecagensFatura::FNotaEntradaOriginal(const QString& NumeroNF, const QString& CodFornec)
{
    TSQLQuery q(m_.Conexao());
    q.SQL() << u"SELECT NUMERONF, NUMERONFORIGINAL, DT_EMISSAO FROM NFENTRC WHERE NUMERONF = :PNUMERONF AND "
               "CODFORNEC = :PCODFORNEC AND CODEMPRESA = :PCODEMPRESA"_s;
    q.ParamByName(u"PNUMERONF"_s).SetAsString(NumeroNF);
    q.ParamByName(u"PCODFORNEC"_s).SetAsString(CodFornec);
    q.ParamByName(u"PCODEMPRESA"_s).SetAsString(TMotorFatura::Filial());
    q.Open();
    if (q.Eof())
        return {};
    FNotaEntradaNumeroOriginal = q.FieldByName(u"NUMERONFORIGINAL"_s).AsString();
    FNotaEntradaEmissao = formatoBR::data(q.FieldByName(u"DT_EMISSAO"_s).AsDateTime().date());
    return FNotaEntradaNumeroOriginal.isEmpty() ? NumeroNF : FNotaEntradaNumeroOriginal;
}

// Empty when the customer is missing or has no supplier code; the search for the purchase invoice
// then runs with an empty supplier.
QString TChecagensFatura::FFornecedorCliente(const QString& CodCliente)
{
    return primeiroValor(m_.Conexao(), u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"_s,
                         {{u"PCODCLIENTE"_s, CodCliente}})
        .toString();
}

// Both the imported order's code and its type "56" are needed before CFESATC is asked; a row there
// is the proof. A database failure is raised again with its cause, so it is not mistaken for "no
// coupon".
bool TChecagensFatura::FPedidoImportadoCupomSAT()
{
    const TPedidoc* cab = m_.Entrada().PedidoC();
    if (!cab || cab->GetCodpedidoimportado().isEmpty() || cab->GetTipopedidoimportado() != u"56"_s)
        return false;
    try {
        return !primeiroValor(m_.Conexao(),
                              u"SELECT NUMCUPOMINTERNO FROM CFESATC WHERE NUMCUPOMINTERNO = :PNUMCUPOM AND "
                              "CODEMPRESA = :PCODEMPRESA"_s,
                              {{u"PNUMCUPOM"_s, cab->GetCodpedidoimportado()},
                               {u"PCODEMPRESA"_s, TMotorFatura::Filial()}})
                    .isNull();
    } catch (const std::exception& e) {
        throw std::runtime_error((u"Não foi possível localizar as configurações do SAT.\r"_s
                                  + QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

// Zero stands for a missing row, a NULL cost and a failed query alike; the caller cannot tell them
// from a true cost of zero.
double TChecagensFatura::FPrecoCustoProduto(const QString& CodProd, const QString& CodEmpresa)
{
    try {
        return primeiroValor(m_.Conexao(),
                             u"SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = :PCODPROD AND CODEMPRESA = :PCODEMP"_s,
                             {{u"PCODPROD"_s, CodProd}, {u"PCODEMP"_s, CodEmpresa}})
            .toDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

// An unknown operation and a failed lookup both answer false, so a caller treats them as an
// ordinary operation.
bool TChecagensFatura::FOperacaoDevolucaoVenda(const QString& CodOper)
{
    try {
        const auto op = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(CodOper);
        return op && op->GetTpoperacao() == u"A"_s;
    } catch (const std::exception&) {
        return false;
    }
}

// A branch without NF-e parameters counts as not being in production.
bool TChecagensFatura::FAmbienteProducaoNFe()
{
    const auto paranfe = m_.Parametros()->RetornaParanfe(TMotorFatura::Filial());
    return paranfe && paranfe->GetTipoambiente() == u"1"_s;
}
