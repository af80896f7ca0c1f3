/*
 * Decides whether the transport tab and the credit-reversal fields are complete enough for the
 * billing to go on. Controls are read by name through IVisaoFatura, and the database is asked only
 * whether the carrier uses its own transport. A check that fails shows its message, takes the
 * clerk to the field where it can, and returns false. The transport rules run in order and stop at
 * the first one broken, so their sequence decides which message the clerk sees.
 */
#include "invoicing/issuing/transporte_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "core/interface/message_util.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "params/faturamento/cdoperc.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

// --- added by checks and numbering ---
namespace {
// Text that lerNumero can't read counts as 0, so a blank or malformed field is treated like one
// left unfilled.
double valorDe(const IVisaoFatura& v, const QString& Controle)
{
    return formatoBR::lerNumero(v.Texto(Controle).trimmed()).value_or(0);
}
}  // namespace

bool TTransporteFatura::FValidaDadosTransporte()
{
    IVisaoFatura& v = m_.Visao();
    const QString transportadora = v.Texto(u"CodTranspt"_s).trimmed();
    // Numbers count only above 0, but the three text fields are not trimmed, so a single space in
    // Especie already counts as transport data.
    const bool dados = valorDe(v, u"QtdVolumes"_s) > 0 || !v.Texto(u"Especie"_s).isEmpty()
                       || !v.Texto(u"MarcaVolume"_s).isEmpty() || !v.Texto(u"NumeracaoVolume"_s).isEmpty()
                       || valorDe(v, u"PesoLiq"_s) > 0 || valorDe(v, u"PesoBruto"_s) > 0 || !transportadora.isEmpty();
    // A carrier code with QtdVolumes at "0" stops here, while a wholly empty tab passes.
    if (dados && !(valorDe(v, u"QtdVolumes"_s) > 0)) {
        TMessageUtil::MostrarAlerta(u"A quantidade de volumes na aba transportadora deve ser informada."_s);
        if (v.Habilitado(u"Transpt"_s))
            v.MostrarPagina(u"PageControl1"_s, u"Transpt"_s);
        if (v.Habilitado(u"QtdVolumes"_s) && v.Visivel(u"QtdVolumes"_s))
            v.Focar(u"QtdVolumes"_s);
        return false;
    }
    const QString placa = v.Texto(u"Placa"_s).trimmed();
    // The query runs only with a blank plate and a carrier typed in; only the answer "S" makes the
    // plate mandatory.
    if (placa.isEmpty() && !transportadora.isEmpty()
        && consultaFatura::primeiroValor(m_.Conexao(),
                                         u"SELECT TRANSPORTEPROPRIO FROM TRANSPT WHERE CODTRANSPT = :PCodTranspt"_s,
                                         {{u"PCodTranspt"_s, transportadora}})
                   .toString()
               == u"S"_s) {
        TMessageUtil::MostrarAlerta(
            u"A placa não pode ficar em branco quando a transportadora é de transporte próprio!"_s);
        v.Mostrar(u"Placa"_s, true);
        v.Focar(u"Placa"_s);
        return false;
    }
    // A disabled UFVeiculo may stay blank, as the clerk couldn't fill it in.
    if (v.Habilitado(u"UFVeiculo"_s) && !placa.isEmpty() && v.Texto(u"UFVeiculo"_s).trimmed().isEmpty()) {
        v.Mostrar(u"UFVeiculo"_s, true);
        v.Focar(u"UFVeiculo"_s);
        TMessageUtil::MostrarAlerta(u"Ao informar a placa é necessário informar também o estado do veículo."_s);
        return false;
    }
    // Stripping everything but letters and digits leaves nothing of an untouched mask, so bare
    // separators don't demand a plate; "12.345-6" becomes "123456" and does.
    QString rntrc = v.Texto(u"MERntRc"_s);
    rntrc.remove(QRegularExpression(u"[^0-9A-Za-z]"_s));
    if (!rntrc.isEmpty() && v.Texto(u"Placa"_s).isEmpty()) {
        v.MostrarPagina(u"PageControl1"_s, u"Transpt"_s);
        TMessageUtil::MostrarAlerta(u"RNTRC foi informado, obrigatória a informação da placa e da UF do veículo."_s);
        if (v.Habilitado(u"Placa"_s) && v.Visivel(u"Placa"_s))
            v.Focar(u"Placa"_s);
        return false;
    }
    return true;
}

bool TTransporteFatura::FValidaSaldoCredor()
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    if (!op || op->GetTpoperacao() != u"C"_s || op->GetNfajusteicmsst() != 3)
        return true;
    // The credit-balance options of a credit reversal come with the special
    // documents.
    registroDetalhe::naoImplementada();
}

bool TTransporteFatura::FConfereNotaSaldoCredor()
{
    registroDetalhe::naoImplementada();
}

bool TTransporteFatura::FValidaNotaDiferencaSaldo()
{
    IVisaoFatura& v = m_.Visao();
    // Index 2 is the difference option. Only the presence of the original number is tested here,
    // not whether such an invoice exists.
    if (!v.Texto(u"NotaComplemento"_s).isEmpty() || v.Indice(u"cmbSaldoCredor"_s) != 2)
        return true;
    TMessageUtil::MostrarInformacao(
        u"Para emissão de NF-e no valor da \"Diferença\" entre o \"Saldo Credor\" e o \"Estorno de Crédito\", será "
        "necessário:\r\r-Informar o campo \"Nº Nota Original\" da aba \"Faturamento\", o número da NF-e de \"Estorno "
        "de Crédito\"\remitida no valor do saldo credor."_s);
    if (v.Habilitado(u"NotaComplemento"_s) && v.Visivel(u"NotaComplemento"_s))
        v.Focar(u"NotaComplemento"_s);
    return false;
}
