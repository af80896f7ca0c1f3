/*
 * Checks the PIS or COFINS code and rate typed for an entry line, working directly on the screen's
 * fields. Both public checks go to validaEntrada, which first normalises the code, then tests it,
 * then the rate, and stops at the first failure. A failure normally shows a warning and moves the
 * focus to a field that can be corrected. The allowed codes are kept as texts joined by "/", which
 * is why a code must have two digits before NaLista compares it.
 */
#include "model/impostos/codigos/piscofins/class_pis_cofins_validacoes.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "model/impostos/motor/campo_validado.h"

namespace {

// Codes from Primeiro to Ultimo, two digits each, joined by "/".
QString faixaDeCodigos(int Primeiro, int Ultimo)
{
    QStringList codigos;
    // The width of 2 with a zero as filler turns 5 into "05", the form the other lists use.
    for (int c = Primeiro; c <= Ultimo; ++c)
        codigos << QStringLiteral("%1").arg(c, 2, 10, QLatin1Char('0'));
    return codigos.join(QLatin1Char('/'));
}

void focar(ICampoValidado& Campo)
{
    // A disabled field is left alone, so the focus then stays where it was.
    if (Campo.Habilitado())
        Campo.Focar(false);
}

// The rate field when enabled, else the code's field when enabled.
void focarAliquotaOuCST(ICampoValor& Aliquota, ICampoTexto& CST)
{
    if (Aliquota.Habilitado())
        Aliquota.Focar(false);
    else
        focar(CST);
}

}  // namespace

QString TClassPisCofinsValidacoes::RetornaCSTAliquotaPositiva()
{
    return QStringLiteral("01/02/03/50/51/52/53/54/55/56/60/61/62/63/64/65/66/67");
}

QString TClassPisCofinsValidacoes::RetornaCSTAliquotaZero()
{
    return QStringLiteral("49/98/99");
}

QString TClassPisCofinsValidacoes::RetornaCSTEntrada()
{
    // Built on the first call and kept. It holds every number from 50 to 99, including ones that
    // are not assigned codes, so it checks the range and not whether a code exists.
    static const QString entrada = faixaDeCodigos(50, 99);
    return entrada;
}

QString TClassPisCofinsValidacoes::DoisDigitos(ICampoTexto& CST)
{
    // The padded code is also written back, so typing "1" leaves "01" in the field and the screen
    // agrees with what was checked.
    const QString codigo = TFuncoes::PreencherZerosEsquerda(CST.Texto(), 2);
    CST.DefinirTexto(codigo);
    return codigo;
}

bool TClassPisCofinsValidacoes::NaLista(const QString& CST, const QString& Lista)
{
    return TFuncoes::ContemTrecho(CST, Lista);
}

QString TClassPisCofinsValidacoes::MensagemNaoGeraPisCofins(const QString& Restante)
{
    return QStringLiteral("O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o parâmetro "
                          "\"Não gerar valor para PIS/COFINS na emissão de NF\", portanto ") +
           Restante;
}

bool TClassPisCofinsValidacoes::ValidaCSTPisEntrada(ICampoTexto& CST, ICampoValor& Aliquota, bool ValidarAliquota,
                                                    bool NaoGeraPisCofins, const QString& Produto)
{
    return validaEntrada(QStringLiteral("PIS"), CST, Aliquota, ValidarAliquota, NaoGeraPisCofins, Produto);
}

bool TClassPisCofinsValidacoes::ValidaCSTCofinsEntrada(ICampoTexto& CST, ICampoValor& Aliquota,
                                                       bool ValidarAliquota, bool NaoGeraPisCofins,
                                                       const QString& Produto)
{
    return validaEntrada(QStringLiteral("COFINS"), CST, Aliquota, ValidarAliquota, NaoGeraPisCofins, Produto);
}

// Tributo only goes into the messages; the rules are the same for both contributions.
bool TClassPisCofinsValidacoes::validaEntrada(const QString& Tributo, ICampoTexto& CST, ICampoValor& Aliquota,
                                              bool ValidarAliquota, bool NaoGeraPisCofins, const QString& Produto)
{
    // A blank code is accepted, but its rate is cleared so that no rate remains without a code.
    if (CST.Texto().trimmed().isEmpty()) {
        Aliquota.DefinirValor(0);
        return true;
    }
    const QString codigo = DoisDigitos(CST);

    if (NaoGeraPisCofins) {
        // With the flag set, the code must be one of these two and the wider entry range is not
        // consulted. A refused code stays in the field here, while the branch below clears it.
        if (codigo != QLatin1String("98") && codigo != QLatin1String("99")) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("O tipo de operação do cabeçalho da nota possui marcado em seu cadastro o parâmetro "
                               "\"NÃO GERAR VALOR PARA PIS/COFINS NA EMISSÃO DE NF\", portanto o CST do ") +
                Tributo +
                QStringLiteral(" deverá ser \"98 - Outras Operações de Entrada\" ou \"99 - Outras Operações\"."));
            focar(CST);
            return false;
        }
    } else if (!NaLista(codigo, RetornaCSTEntrada())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor preencher com um CST ") + Tributo +
                                    QStringLiteral(" de entrada de 50 à 98/99."));
        CST.DefinirTexto({});
        focar(CST);
        return false;
    }

    const double aliquota = Aliquota.Valor();
    // Codes starting with 7 are complete with a rate of 0. This is decided before ValidarAliquota
    // is looked at, so "73" at 0 returns true whatever that flag says.
    if (codigo.startsWith(QLatin1Char('7')) && aliquota == 0)
        return true;
    if (!ValidarAliquota)
        return false;

    // Only a rate above zero is refused here; a negative one falls to the next test, which applies
    // with or without the flag.
    if (NaoGeraPisCofins && aliquota > 0) {
        TMessageUtil::MostrarAlerta(
            MensagemNaoGeraPisCofins(QStringLiteral("as alíquotas de PIS/COFINS não podem ser maiores que 0,00.")));
        focar(Aliquota);
        return false;
    }
    if (aliquota < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Para o CST informado a alíquota não deve ser negativo."));
        focarAliquotaOuCST(Aliquota, CST);
        return false;
    }
    // "50" at 0 is refused, while "98" at 0 goes on because it is not in that list. The focus is
    // not moved in this case.
    if (NaLista(codigo, RetornaCSTAliquotaPositiva()) && aliquota == 0) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O código CST %1 \"%2\" informado para o produto \"%3\", exige uma alíquota maior que zero.")
                .arg(Tributo, codigo, Produto));
        return false;
    }
    // The limit is inclusive: exactly 100 passes.
    if (aliquota > 100) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Alíquota não pode ser maior que 100%."));
        focarAliquotaOuCST(Aliquota, CST);
        return false;
    }
    return true;
}
