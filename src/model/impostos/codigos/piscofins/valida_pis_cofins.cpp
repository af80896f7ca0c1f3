/*
 * Checks a PIS or COFINS code and its rate, for entry or exit documents, and answers whether the
 * pair may stand. Both public checks feed one shared routine with a small set of texts and
 * parameter keys for their tax. That routine goes from the code to the rate and stops at the first
 * refusal, so later steps can rely on what earlier ones settled. The regime rule comes last and is
 * the only way to the answer true. The kind of operation must be set before a check, since it
 * selects the accepted codes.
 */
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "model/impostos/motor/campo_validado.h"
#include "params/parametros_bo.h"

#include <algorithm>
#include <cmath>

// What differs between the PIS and the COFINS checks.
struct TValidaPisCofins::Tributo {
    // Tax name as it appears inside the messages.
    QString nome;
    // Parameter key of the rate expected when the branch's regime is "R".
    QString chaveLucroReal;
    // Parameter key of the rate expected when the regime is "P".
    QString chaveLucroPresumido;
    // The rate message of the operation without PIS/COFINS: the COFINS text
    // has two blanks after "alíquotas", the PIS text one.
    QString aliquotasNaoGera;
};

// Built on the first call and kept for the life of the program, so the reference returned stays
// valid.
const TValidaPisCofins::Tributo& TValidaPisCofins::Pis()
{
    static const TValidaPisCofins::Tributo t{
        QStringLiteral("PIS"), QStringLiteral("PISLUCROREAL"), QStringLiteral("PISLUCROPRESUMIDO"),
        QStringLiteral("as alíquotas de PIS/COFINS não podem ser maiores que 0,00.")};
    return t;
}

const TValidaPisCofins::Tributo& TValidaPisCofins::Cofins()
{
    static const TValidaPisCofins::Tributo t{
        QStringLiteral("COFINS"), QStringLiteral("COFINSLUCROREAL"), QStringLiteral("COFINSLUCROPRESUMIDO"),
        QStringLiteral("as alíquotas  de PIS/COFINS não podem ser maiores que 0,00.")};
    return t;
}

namespace {

// Rates are equal within the tiny margin of a floating comparison.
bool mesmaAliquota(double A, double B)
{
    // The margin scales with the smaller rate. When one rate is 0 that product is 0 too, and the
    // floor of 1e-16 takes over.
    const double margem = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-16, 1e-16);
    return std::fabs(A - B) <= margem;
}

}  // namespace

TValidaPisCofins::TValidaPisCofins(uint8_t TipoOperacao) : tipoOperacao_(TipoOperacao)
{
    QStringList codigos;
    // Each number is padded to two digits, 7 becoming "07", because NaLista looks for the
    // two-digit text that DoisDigitos produces.
    for (int c = 1; c <= 49; ++c)
        codigos << QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
    codigos << QStringLiteral("99");
    cstSaida_ = codigos.join(QLatin1Char('/'));
}

bool TValidaPisCofins::ValidaCSTPis(ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota,
                                    bool NaoGeraPisCofins, bool Corrigir, bool IgnorarBranco)
{
    return valida(Pis(), CST, Aliquota, ValidarAliquota, NaoGeraPisCofins, Corrigir, IgnorarBranco);
}

bool TValidaPisCofins::ValidaCSTCofins(ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota,
                                       bool NaoGeraPisCofins, bool Corrigir, bool IgnorarBranco)
{
    return valida(Cofins(), CST, Aliquota, ValidarAliquota, NaoGeraPisCofins, Corrigir, IgnorarBranco);
}

// Corrigir governs every change made on a refusal (zeroing, clearing, moving the focus); the
// warning is shown either way. The two-digit rewrite of the code does not depend on it.
bool TValidaPisCofins::valida(const Tributo& T, ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota,
                              bool NaoGeraPisCofins, bool Corrigir, bool IgnorarBranco)
{
    // The user is sent to a field only when the validator may correct.
    const auto focar = [Corrigir](ICampoValidado& campo) {
        if (Corrigir && campo.Habilitado())
            campo.Focar(true);
    };
    // A disabled rate field cannot be typed in, so the user goes to the code instead, which is
    // then the value left to change.
    const auto focarAliquotaOuCST = [&] {
        if (Aliquota.Habilitado())
            focar(Aliquota);
        else
            focar(CST);
    };
    const auto recusar = [](const QString& mensagem) {
        TMessageUtil::MostrarAlerta(mensagem);
        return false;
    };

    // A validator of neither kind has no accepted group and no texts: it
    // refuses every code (the screens set the kind before they check).
    QString palavraTipo, aceitos, faixa, semTributo, textoSemTributo;
    if (tipoOperacao_ == 0) {
        palavraTipo = QStringLiteral("entrada");
        aceitos = RetornaCSTEntrada();
        faixa = QStringLiteral("50 à 98/99");
        semTributo = QStringLiteral("98/99");
        textoSemTributo = QStringLiteral("98 ou 99");
    } else if (tipoOperacao_ == 1) {
        palavraTipo = QStringLiteral("saída");
        aceitos = cstSaida_;
        faixa = QStringLiteral("01 à 48/99");
        semTributo = QStringLiteral("49/99");
        textoSemTributo = QStringLiteral("49 ou 99");
    }

    // Tested before DoisDigitos, whose padding would turn a blank into "00" and hide that nothing
    // was typed.
    if (!IgnorarBranco && CST.Texto().trimmed().isEmpty()) {
        if (Corrigir)
            Aliquota.DefinirValor(0);
        return recusar(QStringLiteral("CST ") + T.nome + QStringLiteral(" está em branco."));
    }
    // The later checks use this normalised text, not what was typed: "150" is checked as "50".
    const QString codigo = DoisDigitos(CST);

    // Runs before the general group check so that the user reads the narrower reason. An exit code
    // "01" is refused here although the exit group holds it, while "49" and "99" go on. Other
    // kinds have no texts for this message and fall to the next check.
    if (NaoGeraPisCofins && tipoOperacao_ <= 1 && !NaLista(codigo, semTributo)) {
        recusar(MensagemNaoGeraPisCofins(QStringLiteral("somente os CST´s ") + textoSemTributo +
                                         QStringLiteral(" serão aceitos.")));
        // Only the code is cleared here; the rate keeps its value, unlike in the group refusal
        // below.
        if (Corrigir) {
            CST.DefinirTexto({});
            focar(CST);
        }
        return false;
    }
    if (!NaLista(codigo, aceitos)) {
        recusar(QStringLiteral("Favor preencher com um CST ") + T.nome + QStringLiteral(" de ") + palavraTipo +
                QStringLiteral(" de ") + faixa + QStringLiteral("."));
        if (Corrigir) {
            Aliquota.DefinirValor(0);
            CST.DefinirTexto({});
            focar(CST);
        }
        return false;
    }
    if (!ValidarAliquota)
        return false;

    const double aliquota = Aliquota.Valor();
    // The rate is left as typed, even with Corrigir; the user is only sent to it. A negative rate
    // is not caught here but by the range check below.
    if (NaoGeraPisCofins && aliquota > 0) {
        recusar(MensagemNaoGeraPisCofins(T.aliquotasNaoGera));
        focar(Aliquota);
        return false;
    }
    // A rate out of its range, or against what the code demands, is zeroed
    // for the user to type again.
    const auto recusarAliquota = [&](const QString& mensagem, bool cstSeDesabilitada) {
        // With cstSeDesabilitada the focus may fall back to the code field. Without it only the
        // rate field is tried, and the focus stays where it is when that field is disabled.
        recusar(mensagem);
        if (Corrigir) {
            Aliquota.DefinirValor(0);
            if (cstSeDesabilitada)
                focarAliquotaOuCST();
            else
                focar(Aliquota);
        }
        return false;
    };
    if (aliquota < 0)
        return recusarAliquota(QStringLiteral("Alíquota de ") + T.nome + QStringLiteral(" não pode ser menor que 0%."),
                               true);
    // Negative rates are already gone, so above zero means any rate other than zero. A code in
    // neither rate group passes this check and the next with any rate from 0 up.
    if (NaLista(codigo, RetornaCSTAliquotaZero()) && aliquota > 0)
        return recusarAliquota(QStringLiteral("O código CST ") + T.nome +
                                   QStringLiteral(" informado corresponde a códigos com utilização de alíquotas "
                                                  "iguais a zero."),
                               false);
    if (NaLista(codigo, RetornaCSTAliquotaPositiva()) && aliquota == 0)
        return recusarAliquota(QStringLiteral("O código CST ") + T.nome +
                                   QStringLiteral(" informado corresponde a códigos com utilização de alíquotas "
                                                  "diferentes de zero."),
                               false);
    // Exactly 100 passes; 100.01 is refused.
    if (aliquota > 100)
        return recusarAliquota(QStringLiteral("Alíquota de ") + T.nome + QStringLiteral(" não pode ser maior que 100%."),
                               true);

    return validaRegime(T, codigo, palavraTipo, Aliquota, Corrigir);
}

// Compares the rate with the one the parameters fix for the branch's regime. Returning true means
// the rule is off, does not cover this code, is met, or only warns.
bool TValidaPisCofins::validaRegime(const Tributo& T, const QString& Codigo, const QString& PalavraTipo,
                                    ICampoValor& Aliquota, bool Corrigir)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    // Rule 1 warns and accepts, rule 2 warns and refuses; any other value turns the check off.
    const int regra = parametros->RetornaParaDiv(QStringLiteral("VALIDARPISCOFINS"))->GetCampoInteger();
    if (regra != 1 && regra != 2)
        return true;
    QString chaveCodigos;
    if (tipoOperacao_ == 1)
        chaveCodigos = QStringLiteral("VALIDACSTPISCOFINSSAIDA");
    else if (tipoOperacao_ == 0)
        chaveCodigos = QStringLiteral("VALIDACSTPISCOFINSENTRADA");
    else
        return true;
    // Only codes listed in the parameter for this kind of operation are tied to the regime's rate.
    if (!NaLista(Codigo, parametros->RetornaParaDiv(chaveCodigos)->GetCampoString()))
        return true;

    // A regime whose rate is 0 in the parameters is not checked.
    const QString regime = TSessao::getInstancia()->RetornaFilial()->GetRegimetributario();
    const double lucroReal = parametros->RetornaParaDiv(T.chaveLucroReal)->GetCampoFloat();
    const double lucroPresumido = parametros->RetornaParaDiv(T.chaveLucroPresumido)->GetCampoFloat();
    const double aliquota = Aliquota.Valor();
    // Regimes other than "R" and "P" never diverge. With regime "R" and a parameter of 1.65, a
    // typed 0.65 differs by 1 and diverges, while 1.65 passes.
    const bool divergente =
        (regime == QLatin1String("R") && lucroReal > 0 && !mesmaAliquota(aliquota, lucroReal)) ||
        (regime == QLatin1String("P") && lucroPresumido > 0 && !mesmaAliquota(aliquota, lucroPresumido));
    if (!divergente)
        return true;

    // A divergence implies "R" or "P", so whatever is not "R" here is "P".
    const double esperada = regime == QLatin1String("R") ? lucroReal : lucroPresumido;
    TMessageUtil::MostrarAlerta(QStringLiteral("Para o regime tribtário da empresa a alíquota de ") + PalavraTipo +
                                QStringLiteral(" de ") + T.nome + QStringLiteral(" deve ser igual ") +
                                formatoBR::numero(esperada, 2, false) + QStringLiteral("."));
    if (regra != 2)
        return true;
    if (Corrigir) {
        Aliquota.DefinirValor(0);
        if (Aliquota.Habilitado())
            Aliquota.Focar(true);
    }
    return false;
}
