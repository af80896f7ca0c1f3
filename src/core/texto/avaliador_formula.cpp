/*
 * Turns a formula's text into a tree of nodes and works out its value each time the tree is read.
 * CriarExpressao runs an Analisador, whose grammar methods, one for each level of precedence, take
 * tokens from its scanner and build nodes from the operands upwards. A node tells its type through
 * ExprType and its value through AsString, AsFloat, AsInteger or AsBoolean, which read the
 * operands in turn; TExpression holds the conversions nodes fall back on. Nodes own their
 * operands, so freeing the root frees the tree. Syntax errors appear while parsing, arithmetic
 * errors when a value is read.
 */
#include "core/texto/avaliador_formula.h"

#include "core/texto/formato_br.h"
#include "platform/win1252.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace formula {

namespace {

// Counts the nodes alive at the moment. It is atomic, so trees built and freed on different
// threads keep the count right.
std::atomic<int> g_expressoesVivas{0};

// Deepest nesting a formula may have. Parsing, reading and freeing a tree
// all go down it recursively; real formulas stay far below this, and a text
// that goes beyond it is refused instead of exhausting the stack.
constexpr int kProfundidadeMaxima = 1000;

// Marked noreturn so that a function that must return a value may end in a call to it, as several
// switches below do.
[[noreturn]] void falhar(const QString& mensagem)
{
    throw EExpression(mensagem);
}

// Signals a state the node classes should rule out, such as a Float node that reaches the base
// AsFloat. Code 10 belongs to float readings and 11 to integer ones.
[[noreturn]] void erroInterno(int codigo)
{
    falhar(QStringLiteral("Internal parser error. Code %1").arg(codigo));
}

// ---- numbers -------------------------------------------------------------

// Results that overflowed or have no value fail as the arithmetic does.
double verificado(double r)
{
    if (std::isnan(r))
        throw EInvalidOp();
    if (std::isinf(r))
        throw EOverflow();
    return r;
}

double logaritmo(double x)
{
    // Zero and negative numbers are refused before std::log, which would give minus infinity or
    // NaN. LN and ^ both pass here, so 0 ^ 2 raises EZeroDivide and (-2) ^ 2 raises EInvalidOp.
    if (x == 0)
        throw EZeroDivide();
    if (x < 0)
        throw EInvalidOp();
    return std::log(x);
}

// e^(ln(base) * expoente): the base must be positive.
double potencia(double base, double expoente)
{
    // The result goes through logarithms, so even whole operands may give a value off in its last
    // digits. The 15 digits of textoFloat hide that; TRUNC does not.
    return verificado(std::exp(logaritmo(base) * expoente));
}

// A division that fails gives 0 instead of an error.
double dividir(double a, double b)
{
    if (b == 0)
        return 0;
    const double r = a / b;
    // A quotient too large for a double, such as 1e300 / 1e-300, becomes 0 as well.
    return std::isfinite(r) ? r : 0;
}

// Integer arithmetic wraps around in 32 bits.
int deU32(std::uint32_t v)
{
    // Signed overflow is undefined in C++, so sums, products and shifts are done on unsigned
    // values and brought back here: 2147483647 + 1 gives -2147483648.
    return static_cast<int>(v);
}
std::uint32_t u32(int v)
{
    return static_cast<std::uint32_t>(v);
}

int dividirInteiro(int a, int b, bool resto)
{
    // Both failures are caught ahead of the division, which would be undefined. -2147483648 DIV -1
    // would be one more than an int holds, and its remainder is refused along with it. Other
    // quotients are cut towards zero: -7 DIV 2 is -3 and -7 MOD 2 is -1.
    if (b == 0)
        throw EDivByZero();
    if (a == std::numeric_limits<int>::min() && b == -1)
        throw EIntOverflow();
    return resto ? a % b : a / b;
}

// A whole number held as float, as a 32-bit integer.
int paraInteiro(double v)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. TRUNC
    // and ROUND drop the fraction before calling, so 2147483647.4 under TRUNC still fits.
    if (!(v >= -2147483648.0 && v <= 2147483647.0))
        throw EIntOverflow();
    return static_cast<int>(v);
}

// To the nearest integer, a half going to the even neighbour.
double arredondarPar(double x)
{
    // With floor the fraction is not negative even when x is: -2.5 gives -3 and 0.5, and as -3 is
    // odd the result is -2. Likewise 2.5 gives 2 and 3.5 gives 4.
    const double piso = std::floor(x);
    const double fracao = x - piso;
    if (fracao > 0.5)
        return piso + 1;
    if (fracao < 0.5)
        return piso;
    return std::fmod(piso, 2.0) == 0 ? piso : piso + 1;
}

// The general float format: rounded (halves up) to 15 significant digits,
// trailing zeros dropped, fixed notation unless the number has more than 15
// integer digits or starts beyond the fourth decimal place.
QString textoFloat(double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Minus zero equals 0 too, so it is shown without a sign.
    if (valor == 0)
        return QStringLiteral("0");

    // 18 significant digits of the value, then our own rounding to 15.
    char buf[40];
    // The sign is left out here and put back when the text is assembled. This format puts one
    // digit before the point, so digitos[0] is the first significant digit and expoente its power
    // of ten.
    std::snprintf(buf, sizeof buf, "%.17e", std::fabs(valor));
    char digitos[18];
    int n = 0;
    const char* p = buf;
    digitos[n++] = *p++;
    ++p;  // the point
    while (*p >= '0' && *p <= '9' && n < 18)
        digitos[n++] = *p++;
    while (*p && *p != 'e')
        ++p;
    int expoente = *p ? std::atoi(p + 1) : 0;

    constexpr int kPrecisao = 15;
    // The sixteenth digit alone decides the rounding. 0.1 + 0.2 gives a 3, fifteen zeros and 44,
    // with exponent -1: the sixteenth digit is 0, so the binary tail is dropped and 0.3 remains.
    if (digitos[kPrecisao] >= '5') {
        int i = kPrecisao - 1;
        while (i >= 0 && digitos[i] == '9')
            digitos[i--] = '0';
        // All fifteen digits were 9 and are now 0, so the number becomes 1 and zeros, one power of
        // ten higher: 9.999999999999999 comes out as 10.
        if (i < 0) {
            digitos[0] = '1';
            ++expoente;
        } else {
            ++digitos[i];
        }
    }
    int usados = kPrecisao;
    while (usados > 1 && digitos[usados - 1] == '0')
        --usados;

    const QString separador = formatoBR::locale().decimalPoint();
    QString texto = valor < 0 ? QStringLiteral("-") : QString();
    // How many digits stand before the point, zero or negative for numbers below 0.1 and zero for
    // 0.1 to 1. 1234.5 has 4 and is split after the fourth digit; 0.0001 has -3 and gets three
    // zeros after the point; 0.00001 has -4 and is written 1E-5; 1e15 has 16 and becomes 1E15.
    const int inteiros = expoente + 1;
    if (inteiros > kPrecisao || inteiros < -3) {
        texto += QLatin1Char(digitos[0]);
        if (usados > 1)
            texto += separador + QString::fromLatin1(digitos + 1, usados - 1);
        texto += QLatin1Char('E');
        if (expoente < 0)
            texto += QLatin1Char('-');
        texto += QString::number(std::abs(expoente));
    } else if (inteiros <= 0) {
        texto += QLatin1Char('0') + separador + QString(-inteiros, QLatin1Char('0'))
                 + QString::fromLatin1(digitos, usados);
    } else {
        texto += QString::fromLatin1(digitos, std::min(usados, inteiros));
        // Zeros dropped above that belong to the integer part come back here: 1200 keeps the
        // digits 12 and gets two zeros.
        if (usados < inteiros)
            texto += QString(inteiros - usados, QLatin1Char('0'));
        else if (usados > inteiros)
            texto += separador + QString::fromLatin1(digitos + inteiros, usados - inteiros);
    }
    return texto;
}

// ---- text ----------------------------------------------------------------

// Texts compare by their WIN1252 character codes, letter case included.
int compararTextos(const QString& a, const QString& b)
{
    const QByteArray x = plataforma::win1252::codificarComPerda(a);
    const QByteArray y = plataforma::win1252::codificarComPerda(b);
    // The cast matters where char is signed: É, code 201, would count as negative and sort before
    // A instead of after z.
    const auto menor = [](char c, char d) { return static_cast<unsigned char>(c) < static_cast<unsigned char>(d); };
    if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), menor))
        return -1;
    if (std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), menor))
        return 1;
    return 0;
}

// Only the letters a to z change case.
QString trocarCaixa(QString texto, bool maiusculas)
{
    // Accented letters stay as they are, so UPPER leaves é alone. Names in a formula pass through
    // here too, which makes total and TOTAL the same identifier.
    for (QChar& c : texto) {
        const char16_t u = c.unicode();
        if (maiusculas && u >= u'a' && u <= u'z')
            c = QChar(u - 32);
        else if (!maiusculas && u >= u'A' && u <= u'Z')
            c = QChar(u + 32);
    }
    return texto;
}

// n characters from position i (1 is the first); out of range gives fewer or none.
QString copiar(const QString& s, int i, int n)
{
    // A position below 1 counts as the first character and does not shorten n: 2 characters of ABC
    // from position 0 give AB. From position 2, 5 characters give BC.
    const qint64 inicio = i < 1 ? 0 : qint64(i) - 1;
    if (inicio >= s.size() || n <= 0)
        return {};
    return s.mid(inicio, std::min<qint64>(n, s.size() - inicio));
}

// ---- types ---------------------------------------------------------------

bool eUm(TOperator op, std::initializer_list<TOperator> lista)
{
    return std::find(lista.begin(), lista.end(), op) != lista.end();
}

[[noreturn]] void incompativel(TOperator op, TExprType tipo)
{
    falhar(QStringLiteral("Operator %1 incompatible with %2").arg(NomeOperador(op), NomeTipo(tipo)));
}

// The type an operator gives when applied to (or meeting in) the given type.
TExprType tipoResultado(TOperator op, TExprType tipo, bool unario)
{
    // For a binary operator tipo is the type both operands meet in. / on integers gives Float (7 /
    // 2 is 3.5), while DIV stays Integer (3). Leaving the switch means there is no match, as with
    // 'A' * 2, and raises the error.
    switch (tipo) {
    case ttString:
        if (!unario && op == opPlus)
            return ttString;
        break;
    case ttFloat:
        if (eUm(op, {opExp, opMult, opDivide, opPlus, opMinus}))
            return ttFloat;
        break;
    case ttInteger:
        if (eUm(op, {opExp, opDivide}))
            return ttFloat;
        if (eUm(op, {opNot, opMult, opDiv, opMod, opAnd, opShl, opShr, opPlus, opMinus, opOr, opXor}))
            return ttInteger;
        break;
    case ttBoolean:
        if (eUm(op, {opNot, opAnd, opOr, opXor}))
            return ttBoolean;
        break;
    }
    incompativel(op, tipo);
}

[[noreturn]] void parametroInvalido(const char* funcao)
{
    falhar(QStringLiteral("Invalid parameter to %1").arg(QLatin1String(funcao)));
}

const char* nomeFuncaoMatematica(TFuncaoMatematica f)
{
    // Indexed by the enum value, like the two tables after it: the order must follow the enum, or
    // an error would name another function.
    static const char* const nomes[] = {"TRUNC", "ROUND", "ABS", "ARCTAN", "COS", "EXP", "FRAC",
                                        "INT",   "LN",    "PI",  "SIN",    "SQR", "SQRT", "POWER"};
    return nomes[f];
}

const char* nomeFuncaoTexto(TFuncaoTexto f)
{
    static const char* const nomes[] = {"UPPER", "LOWER", "COPY", "POS", "LENGTH"};
    return nomes[f];
}

const char* nomeConversao(TExprType t)
{
    static const char* const nomes[] = {"STRING", "FLOAT", "INTEGER", "BOOLEAN"};
    return nomes[t];
}

}  // namespace

QString NomeTipo(TExprType tipo)
{
    static const char* const nomes[] = {"String", "Float", "Integer", "Boolean"};
    return QLatin1String(nomes[tipo]);
}

QString NomeOperador(TOperator op)
{
    // The order also serves as ranges: TBinaryOp accepts opExp to opXor and TRelationalOp opEq to
    // opGTE. A new operator has to go inside its group, here and in the enum.
    static const char* const nomes[] = {"opNot", "opExp", "opMult", "opDivide", "opDiv", "opMod", "opAnd",
                                        "opShl", "opShr", "opPlus", "opMinus", "opOr",   "opXor", "opEq",
                                        "opNEQ", "opLT",  "opGT",   "opLTE",    "opGTE"};
    return QLatin1String(nomes[op]);
}

int ExpressoesVivas()
{
    return g_expressoesVivas.load();
}

// ---- TExpression: reading by the node's type ------------------------------

TExpression::TExpression()
{
    // If a derived constructor throws, as TUnaryOp does on a wrong operator, the base destructor
    // still runs and the count stays balanced.
    ++g_expressoesVivas;
}

TExpression::~TExpression()
{
    --g_expressoesVivas;
}

QString TExpression::AsString()
{
    // Goes through the virtual readers, so a node that only overrides the reader of its own type
    // still has a text. A String node must override AsString itself, or it ends in the internal
    // error.
    switch (ExprType()) {
    case ttFloat:
        return textoFloat(AsFloat());
    case ttInteger:
        return QString::number(AsInteger());
    case ttBoolean:
        return AsBoolean() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case ttString:
        break;
    }
    erroInterno(6);
}

double TExpression::AsFloat()
{
    // Integer and Boolean are widened through their own readers, TRUE giving 1. Text is refused,
    // not parsed, even when it looks like a number.
    const TExprType tipo = ExprType();
    switch (tipo) {
    case ttString:
        falhar(QStringLiteral("Cannot read %1 as Float").arg(NomeTipo(tipo)));
    case ttInteger:
        return AsInteger();
    case ttBoolean:
        return AsBoolean() ? 1 : 0;
    case ttFloat:
        break;
    }
    erroInterno(10);
}

int TExpression::AsInteger()
{
    // A Float is refused here rather than cut, so the formula has to choose between TRUNC and
    // ROUND.
    const TExprType tipo = ExprType();
    switch (tipo) {
    case ttString:
    case ttFloat:
        falhar(QStringLiteral("Cannot read %1 as Integer").arg(NomeTipo(tipo)));
    case ttBoolean:
        return AsBoolean() ? 1 : 0;
    case ttInteger:
        break;
    }
    erroInterno(11);
}

bool TExpression::AsBoolean()
{
    // Numbers and texts do not convert to Boolean: a condition on a number has to be a comparison,
    // such as N <> 0.
    const TExprType tipo = ExprType();
    if (tipo != ttBoolean)
        falhar(QStringLiteral("Cannot read %1 as boolean").arg(NomeTipo(tipo)));
    erroInterno(12);
}

// ---- TParameterList -------------------------------------------------------

TExpression* TParameterList::Item(int indice) const
{
    // The pointer is borrowed, the list keeps the node. Out of range gives null, so callers check
    // ParamCount before they use it.
    return indice >= 0 && indice < Count() ? itens_[indice].get() : nullptr;
}

void TParameterList::Add(std::unique_ptr<TExpression> expressao)
{
    itens_.push_back(std::move(expressao));
}

int TParameterList::Profundidade() const
{
    int p = 0;
    for (const auto& item : itens_)
        p = std::max(p, item->Profundidade());
    return p;
}

// ---- operators ------------------------------------------------------------

TUnaryOp::TUnaryOp(TOperator op, std::unique_ptr<TExpression> operando) : op_(op), operando_(std::move(operando))
{
    if (!eUm(op, {opNot, opPlus, opMinus}))
        falhar(QStringLiteral("%1 is not simple unary operator").arg(NomeOperador(op)));
    // The type is read once and kept. For an IF operand this already evaluates its condition,
    // while the formula is still being parsed.
    tipoOperando_ = operando_->ExprType();
    profundidade_ = operando_->Profundidade() + 1;
}

TExprType TUnaryOp::ExprType()
{
    // Fails for text with any of the three operators, for NOT on a Float and for a sign on a
    // Boolean.
    return tipoResultado(op_, tipoOperando_, true);
}

double TUnaryOp::AsFloat()
{
    // Called for its check alone: an incompatible operand raises here, before its value is read.
    ExprType();
    if (op_ == opMinus)
        return -operando_->AsFloat();
    if (op_ == opPlus)
        return operando_->AsFloat();
    return TExpression::AsFloat();
}

int TUnaryOp::AsInteger()
{
    const TExprType tipo = ExprType();
    switch (op_) {
    case opMinus:
        // Negating as unsigned keeps the lowest integer defined: -2147483648 wraps onto itself.
        return deU32(0u - u32(operando_->AsInteger()));
    case opPlus:
        return operando_->AsInteger();
    default:
        // NOT on an Integer flips all its bits, so NOT 5 is -6. On a Boolean the base reader turns
        // the result into 1 or 0.
        if (tipo == ttInteger)
            return deU32(~u32(operando_->AsInteger()));
        return TExpression::AsInteger();
    }
}

bool TUnaryOp::AsBoolean()
{
    ExprType();
    if (op_ == opNot)
        return !operando_->AsBoolean();
    return TExpression::AsBoolean();
}

TBinaryOp::TBinaryOp(TOperator op, std::unique_ptr<TExpression> esquerdo, std::unique_ptr<TExpression> direito)
    : op_(op), esquerdo_(std::move(esquerdo)), direito_(std::move(direito))
{
    if (op < opExp || op > opXor)
        falhar(QStringLiteral("%1 is not a simple binary operator").arg(NomeOperador(op)));
    const TExprType tipoEsquerdo = esquerdo_->ExprType();
    // The types run String, Float, Integer, Boolean, and the smaller is the one both operands are
    // read as: TRUE + 1 is worked as Integer, 1 + 0.5 as Float, 'A' + 1 as text. Changing the
    // enum's order would change these results.
    tipoComum_ = std::min(tipoEsquerdo, direito_->ExprType());
    profundidade_ = std::max(esquerdo_->Profundidade(), direito_->Profundidade()) + 1;
}

TExprType TBinaryOp::ExprType()
{
    return tipoResultado(op_, tipoComum_, false);
}

QString TBinaryOp::AsString()
{
    if (ExprType() == ttString) {
        // The left operand goes into a variable first because C++ does not fix which side of + is
        // evaluated first. The other readers do the same, so errors come from left to right. 'A' +
        // 1 gives A1.
        const QString esquerdo = esquerdo_->AsString();
        return esquerdo + direito_->AsString();
    }
    return TExpression::AsString();
}

double TBinaryOp::AsFloat()
{
    // An Integer result is worked out as Integer and only then widened, so 2147483647 + 1 read as
    // Float is still the wrapped -2147483648.
    switch (ExprType()) {
    case ttFloat:
        break;
    case ttInteger:
        return AsInteger();
    case ttBoolean:
        return AsBoolean() ? 1 : 0;
    case ttString:
        return 0;
    }
    const double a = esquerdo_->AsFloat();
    const double b = direito_->AsFloat();
    switch (op_) {
    case opExp:
        return potencia(a, b);
    case opMult:
        return verificado(a * b);
    case opDivide:
        return dividir(a, b);
    case opPlus:
        return verificado(a + b);
    case opMinus:
        return verificado(a - b);
    default:
        erroInterno(10);
    }
}

int TBinaryOp::AsInteger()
{
    switch (ExprType()) {
    case ttInteger:
        break;
    case ttBoolean:
        return AsBoolean() ? 1 : 0;
    case ttFloat:
    case ttString:
        return 0;
    }
    const int a = esquerdo_->AsInteger();
    const int b = direito_->AsInteger();
    switch (op_) {
    case opMult:
        return deU32(u32(a) * u32(b));
    case opDiv:
        return dividirInteiro(a, b, false);
    case opMod:
        return dividirInteiro(a, b, true);
    case opAnd:
        return a & b;
    case opShl:
        // Only the low five bits of the count are used, since shifting 32 bits by 32 or more is
        // undefined: a count of 33 shifts by 1. SHR fills with zeros, so -1 SHR 1 is 2147483647.
        return deU32(u32(a) << (b & 31));
    case opShr:
        return deU32(u32(a) >> (b & 31));
    case opPlus:
        return deU32(u32(a) + u32(b));
    case opMinus:
        return deU32(u32(a) - u32(b));
    case opOr:
        return a | b;
    case opXor:
        return a ^ b;
    default:
        erroInterno(11);
    }
}

bool TBinaryOp::AsBoolean()
{
    ExprType();
    // AND and OR leave the right side unread when the left one decides: (N <> 0) AND (10 DIV N >
    // 1) does not divide when N is 0. XOR needs both sides, as do the bitwise forms in AsInteger.
    switch (op_) {
    case opAnd:
        return esquerdo_->AsBoolean() && direito_->AsBoolean();
    case opOr:
        return esquerdo_->AsBoolean() || direito_->AsBoolean();
    case opXor: {
        const bool a = esquerdo_->AsBoolean();
        return a != direito_->AsBoolean();
    }
    default:
        erroInterno(13);
    }
}

TRelationalOp::TRelationalOp(TOperator op, std::unique_ptr<TExpression> esquerdo,
                             std::unique_ptr<TExpression> direito)
    : op_(op), esquerdo_(std::move(esquerdo)), direito_(std::move(direito))
{
    // Only the operator is checked here. Whether the operand types can be compared shows when the
    // value is read.
    if (op < opEq || op > opGTE)
        falhar(QStringLiteral("%1 is not relational operator").arg(NomeOperador(op)));
    profundidade_ = std::max(esquerdo_->Profundidade(), direito_->Profundidade()) + 1;
}

namespace {

template <typename T>
bool comparar(TOperator op, const T& a, const T& b)
{
    switch (op) {
    case opEq:
        return a == b;
    case opNEQ:
        return a != b;
    case opLT:
        return a < b;
    case opGT:
        return a > b;
    case opLTE:
        return a <= b;
    // Stands for opGTE, the one operator left once the constructor has checked the range.
    default:
        return a >= b;
    }
}

}  // namespace

bool TRelationalOp::AsBoolean()
{
    const TExprType tipoEsquerdo = esquerdo_->ExprType();
    // The operands meet in the lower type, as in TBinaryOp. TRUE = 1 compares integers and holds;
    // 10 < '9' compares texts and holds too, because the character 1 comes before 9.
    switch (std::min(tipoEsquerdo, direito_->ExprType())) {
    case ttString: {
        const QString a = esquerdo_->AsString();
        return comparar(op_, compararTextos(a, direito_->AsString()), 0);
    }
    case ttFloat: {
        const double a = esquerdo_->AsFloat();
        return comparar(op_, a, direito_->AsFloat());
    }
    case ttInteger: {
        const int a = esquerdo_->AsInteger();
        return comparar(op_, a, direito_->AsInteger());
    }
    case ttBoolean:
        break;
    }
    // Booleans have no order here: TRUE > FALSE fails, while = and <> work.
    if (op_ != opEq && op_ != opNEQ)
        falhar(QStringLiteral("cannot apply %1 to boolean operands").arg(NomeOperador(op_)));
    const bool a = esquerdo_->AsBoolean();
    return comparar(op_, a, direito_->AsBoolean());
}

// ---- functions ------------------------------------------------------------

TFunction::TFunction(std::unique_ptr<TParameterList> parametros) : parametros_(std::move(parametros))
{
    // parametros_ is null when the name stood without parentheses. That counts as no parameters,
    // so the checks by ParamCount work without testing the pointer.
    profundidade_ = (parametros_ ? parametros_->Profundidade() : 0) + 1;
}

TExpression* TFunction::Param(int indice) const
{
    return parametros_ ? parametros_->Item(indice) : nullptr;
}

int TFunction::ParamCount() const
{
    return parametros_ ? parametros_->Count() : 0;
}

TTypeCast::TTypeCast(TExprType destino, std::unique_ptr<TParameterList> parametros)
    : TFunction(std::move(parametros)), destino_(destino)
{
}

// The value converted: the first argument; further ones are ignored.
TExpression* TTypeCast::origem() const
{
    // A bare STRING without parentheses is accepted by the parser and refused here, when the value
    // is read.
    if (ParamCount() < 1)
        parametroInvalido(nomeConversao(destino_));
    return Param(0);
}

QString TTypeCast::AsString()
{
    // For the target type the argument converts itself, under its own rules; for another type the
    // base reader starts from this node's own type. The other three readers follow the same
    // pattern.
    return destino_ == ttString ? origem()->AsString() : TExpression::AsString();
}

double TTypeCast::AsFloat()
{
    return destino_ == ttFloat ? origem()->AsFloat() : TExpression::AsFloat();
}

int TTypeCast::AsInteger()
{
    return destino_ == ttInteger ? origem()->AsInteger() : TExpression::AsInteger();
}

bool TTypeCast::AsBoolean()
{
    return destino_ == ttBoolean ? origem()->AsBoolean() : TExpression::AsBoolean();
}

TMathExpression::TMathExpression(TFuncaoMatematica funcao, std::unique_ptr<TParameterList> parametros)
    : TFunction(std::move(parametros)), funcao_(funcao)
{
}

TExprType TMathExpression::ExprType()
{
    // ABS counts as Float even for an integer argument. Its branch in AsInteger lets
    // INTEGER(ABS(-3)) give 3 without passing through a double.
    return funcao_ == fmTrunc || funcao_ == fmRound ? ttInteger : ttFloat;
}

void TMathExpression::verificarParametros()
{
    // PI leaves before the checks, so arguments given to it are ignored. The others refuse a wrong
    // count and text arguments. This runs on reading, so a bad call in the unread branch of an IF
    // goes unreported.
    if (funcao_ == fmPi)
        return;
    const int esperados = funcao_ == fmPower ? 2 : 1;
    bool ok = ParamCount() == esperados;
    for (int i = 0; ok && i < esperados; ++i)
        ok = Param(i)->ExprType() != ttString;
    if (!ok)
        parametroInvalido(nomeFuncaoMatematica(funcao_));
}

double TMathExpression::AsFloat()
{
    if (ExprType() != ttFloat)
        return TExpression::AsFloat();
    verificarParametros();
    if (funcao_ == fmPi)
        return 3.141592653589793;
    const double x = Param(0)->AsFloat();
    switch (funcao_) {
    case fmAbs:
        return std::fabs(x);
    case fmArcTan:
        return std::atan(x);
    case fmCos:
        return std::cos(x);
    case fmExp:
        return verificado(std::exp(x));
    case fmFrac:
        // The fraction keeps the sign of x: FRAC(-1.25) is -0.25, and INT(-1.25) is -1, cut
        // towards zero.
        return x - std::trunc(x);
    case fmInt:
        return std::trunc(x);
    case fmLn:
        return logaritmo(x);
    case fmSin:
        return std::sin(x);
    case fmSqr:
        return verificado(x * x);
    case fmSqrt:
        // Raised ahead of std::sqrt, which would give NaN and let the calculation go on.
        if (x < 0)
            throw EInvalidOp();
        return std::sqrt(x);
    case fmPower:
        return potencia(x, Param(1)->AsFloat());
    default:
        erroInterno(10);
    }
}

int TMathExpression::AsInteger()
{
    switch (funcao_) {
    case fmTrunc:
        verificarParametros();
        return paraInteiro(std::trunc(Param(0)->AsFloat()));
    case fmRound:
        verificarParametros();
        return paraInteiro(arredondarPar(Param(0)->AsFloat()));
    case fmAbs: {
        verificarParametros();
        const int x = Param(0)->AsInteger();
        // The lowest integer has no positive counterpart and wraps back to itself.
        return x < 0 ? deU32(0u - u32(x)) : x;
    }
    default:
        return TExpression::AsInteger();
    }
}

TStringExpression::TStringExpression(TFuncaoTexto funcao, std::unique_ptr<TParameterList> parametros)
    : TFunction(std::move(parametros)), funcao_(funcao)
{
}

TExprType TStringExpression::ExprType()
{
    return funcao_ == ftPos || funcao_ == ftLength ? ttInteger : ttString;
}

void TStringExpression::verificarParametros()
{
    // Text arguments may be of another type, since they are read through AsString: LENGTH(123) is
    // 3. The position and count of COPY must be Integer or Boolean, because a Float is not cut to
    // a whole number.
    bool ok = false;
    switch (funcao_) {
    case ftUpper:
    case ftLower:
    case ftLength:
        ok = ParamCount() == 1;
        break;
    case ftPos:
        ok = ParamCount() == 2;
        break;
    case ftCopy:
        ok = ParamCount() == 3;
        for (int i = 1; ok && i < 3; ++i) {
            const TExprType tipo = Param(i)->ExprType();
            ok = tipo == ttInteger || tipo == ttBoolean;
        }
        break;
    }
    if (!ok)
        parametroInvalido(nomeFuncaoTexto(funcao_));
}

QString TStringExpression::AsString()
{
    if (ExprType() != ttString)
        return TExpression::AsString();
    verificarParametros();
    const QString s = Param(0)->AsString();
    switch (funcao_) {
    case ftUpper:
        return trocarCaixa(s, true);
    case ftLower:
        return trocarCaixa(s, false);
    // Only COPY gets here, POS and LENGTH having left at the type check.
    default: {
        const int inicio = Param(1)->AsInteger();
        return copiar(s, inicio, Param(2)->AsInteger());
    }
    }
}

int TStringExpression::AsInteger()
{
    if (ExprType() != ttInteger)
        return TExpression::AsInteger();
    verificarParametros();
    const QString s = Param(0)->AsString();
    if (funcao_ == ftLength)
        return static_cast<int>(s.size());
    const QString onde = Param(1)->AsString();
    // The first argument is sought in the second: POS('B', 'ABC') is 2, and the -1 of a failed
    // search becomes 0. An empty text is answered apart because indexOf would find it at the start
    // and give 1.
    return s.isEmpty() ? 0 : static_cast<int>(onde.indexOf(s)) + 1;
}

TConditional::TConditional(std::unique_ptr<TParameterList> parametros) : TFunction(std::move(parametros)) {}

TExpression* TConditional::escolhido()
{
    // The condition is read again on each call and the branch returned still belongs to the
    // parameter list. The other branch is left unread, so IF(N = 0, 0, 10 DIV N) does not divide
    // by zero.
    if (ParamCount() != 3 || Param(0)->ExprType() != ttBoolean)
        falhar(QStringLiteral("Invalid parameters to If"));
    return Param(0)->AsBoolean() ? Param(1) : Param(2);
}

TExprType TConditional::ExprType()
{
    // The type is that of the branch chosen the first time it is asked for, and is then kept. An
    // enclosing operator asks while the tree is being built, so names used in the condition must
    // already have a value by then.
    if (!tipoConhecido_) {
        tipo_ = escolhido()->ExprType();
        tipoConhecido_ = true;
    }
    return tipo_;
}

QString TConditional::AsString()
{
    return escolhido()->AsString();
}

double TConditional::AsFloat()
{
    return escolhido()->AsFloat();
}

int TConditional::AsInteger()
{
    return escolhido()->AsInteger();
}

bool TConditional::AsBoolean()
{
    return escolhido()->AsBoolean();
}

// ---- parser ---------------------------------------------------------------

namespace {

bool eLetra(char16_t c)
{
    // ASCII letters only: an accented letter cannot be part of a name and is refused outside
    // quotes.
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool eDigito(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

int valorHex(char16_t c)
{
    if (eDigito(c))
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// Float literals are read with "." as decimal separator whatever the
// machine's settings.
double lerFloat(const QString& literal)
{
    // Created on the first call and kept for the life of the program. strtod_l uses it instead of
    // the global locale, where the separator may be a comma.
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    const QByteArray bytes = literal.toLatin1();
    char* fim = nullptr;
    const double valor = strtod_l(bytes.constData(), &fim, c);
    // The whole literal must have been used up. A number beyond the range, such as 1e999, comes
    // back infinite and is refused.
    if (fim != bytes.constData() + bytes.size() || std::isinf(valor))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(literal));
    return valor;
}

int lerInteiro(const QString& literal)
{
    // Checked after each digit, so 64 bits are enough however long the literal is. The sign is a
    // separate operator, so 2147483648 fails even after a minus; $80000000 gives that lowest
    // integer.
    qint64 valor = 0;
    for (const QChar c : literal) {
        valor = valor * 10 + (c.unicode() - u'0');
        if (valor > std::numeric_limits<int>::max())
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(literal));
    }
    return static_cast<int>(valor);
}

// Names are in capitals because lerNome converts the identifier before the search. codigo is the
// enum value, cast back by whoever searched.
struct FuncaoConhecida {
    const char* nome;
    int codigo;
};

constexpr FuncaoConhecida kFuncoesMatematicas[] = {
    {"TRUNC", fmTrunc}, {"ROUND", fmRound}, {"ABS", fmAbs}, {"ARCTAN", fmArcTan}, {"COS", fmCos},
    {"EXP", fmExp},     {"FRAC", fmFrac},   {"INT", fmInt}, {"LN", fmLn},         {"PI", fmPi},
    {"SIN", fmSin},     {"SQR", fmSqr},     {"SQRT", fmSqrt}, {"POWER", fmPower}};

constexpr FuncaoConhecida kFuncoesTexto[] = {
    {"UPPER", ftUpper}, {"LOWER", ftLower}, {"COPY", ftCopy}, {"POS", ftPos}, {"LENGTH", ftLength}};

constexpr FuncaoConhecida kConversoes[] = {
    {"STRING", ttString}, {"FLOAT", ttFloat}, {"INTEGER", ttInteger}, {"BOOLEAN", ttBoolean}};

// Operator words, recognised only when written in full.
constexpr FuncaoConhecida kOperadoresPalavra[] = {
    {"NOT", opNot}, {"DIV", opDiv}, {"MOD", opMod}, {"AND", opAnd},
    {"SHL", opShl}, {"SHR", opShr}, {"OR", opOr},   {"XOR", opXor}};

template <std::size_t N>
int procurar(const FuncaoConhecida (&tabela)[N], const QString& nome)
{
    for (const auto& f : tabela) {
        if (nome == QLatin1String(f.nome))
            return f.codigo;
    }
    // 0 is a real code, such as that of ttString, so callers must test for >= 0.
    return -1;
}

// Recursive-descent parser with one token of look-ahead. A grammar method starts with tk_ on the
// first token of its part and returns with tk_ on the first token after it; a new method has to
// keep to this. The text and the reader are held by reference and must outlive the object.
class Analisador {
public:
    Analisador(const QString& texto, const TLerIdentificador& ler, void* contexto)
        : texto_(texto), ler_(ler), contexto_(contexto)
    {
    }

    std::unique_ptr<TExpression> analisar()
    {
        avancar();
        auto raiz = expressao();
        // Anything left after a complete expression is refused by its first character: 1 2 fails
        // at the 2.
        if (tk_.tipo != Tk::Fim)
            falhar(QStringLiteral("%1 not appropriate").arg(texto_.at(tk_.inicio)));
        return raiz;
    }

private:
    enum class Tk { Fim, Inteiro, Real, Texto, Nome, Operador, AbreParenteses, FechaParenteses, Virgula, Outro };

    // tipo tells which of the value fields counts; op, for one, means nothing unless tipo is
    // Operador.
    struct Token {
        Tk tipo = Tk::Fim;
        qsizetype inicio = 0;
        QString texto;
        int inteiro = 0;
        double real = 0;
        TOperator op = opNot;
    };

    // Each level of parentheses, argument list or unary operator goes one
    // level deeper into the parser.
    class Nivel {
    public:
        explicit Nivel(int& nivel) : nivel_(nivel)
        {
            if (++nivel_ > kProfundidadeMaxima) {
                // Taken back by hand because the destructor does not run for an object whose
                // constructor throws.
                --nivel_;
                falhar(QStringLiteral("Expression too complex"));
            }
        }
        ~Nivel() { --nivel_; }
        Nivel(const Nivel&) = delete;
        Nivel& operator=(const Nivel&) = delete;

    private:
        int& nivel_;
    };

    // Gives 0 past the end, so looking one character ahead needs no bounds check. A real character
    // 0 in the text looks the same, so the end itself is tested with fim.
    char16_t em(qsizetype i) const { return i < texto_.size() ? texto_.at(i).unicode() : 0; }
    bool fim(qsizetype i) const { return i >= texto_.size(); }

    // ---- scanner ----

    void avancar()
    {
        while (!fim(pos_) && em(pos_) >= 1 && em(pos_) <= 32)
            ++pos_;
        // The previous token is lost here, so the grammar copies its operator, value or name
        // before advancing.
        tk_ = Token();
        tk_.inicio = pos_;
        if (fim(pos_)) {
            tk_.tipo = Tk::Fim;
            return;
        }
        const char16_t c = em(pos_);
        if (eDigito(c))
            return lerNumero();
        if (c == u'$')
            return lerHex();
        if (c == u'\'')
            return lerTexto();
        // A point starts a name, not a number: .5 is looked up as an identifier, so the fraction
        // has to be written 0.5.
        if (eLetra(c) || c == u'_' || c == u'.')
            return lerNome();
        ++pos_;
        switch (c) {
        case u'(': tk_.tipo = Tk::AbreParenteses; return;
        case u')': tk_.tipo = Tk::FechaParenteses; return;
        case u',': tk_.tipo = Tk::Virgula; return;
        case u'*': return operador(opMult);
        case u'+': return operador(opPlus);
        case u'-': return operador(opMinus);
        case u'/': return operador(opDivide);
        case u'=': return operador(opEq);
        case u'^': return operador(opExp);
        case u'<':
            // The longer operators are tried first, or <= would be read as < followed by a stray
            // =.
            if (em(pos_) == u'=' && !fim(pos_)) {
                ++pos_;
                return operador(opLTE);
            }
            if (em(pos_) == u'>' && !fim(pos_)) {
                ++pos_;
                return operador(opNEQ);
            }
            return operador(opLT);
        case u'>':
            if (em(pos_) == u'=' && !fim(pos_)) {
                ++pos_;
                return operador(opGTE);
            }
            return operador(opGT);
        default:
            tk_.tipo = Tk::Outro;
            return;
        }
    }

    void operador(TOperator op)
    {
        tk_.tipo = Tk::Operador;
        tk_.op = op;
    }

    void lerNumero()
    {
        static const QString kFormatoInvalido = QStringLiteral("Bad numeric format");
        // One point, before the exponent, and one exponent with an optional minus: 1.5E-3 is read,
        // while 1.2.3 and 1E+5 fail.
        bool ponto = false;
        bool expoente = false;
        qsizetype i = pos_;
        while (!fim(i)) {
            const char16_t c = em(i);
            if (eDigito(c)) {
                ++i;
            } else if (c == u'.') {
                if (ponto || expoente)
                    falhar(kFormatoInvalido);
                ponto = true;
                ++i;
            } else if (c == u'e' || c == u'E') {
                if (expoente)
                    falhar(kFormatoInvalido);
                expoente = true;
                ++i;
                if (!fim(i) && em(i) == u'-')
                    ++i;
                if (fim(i) || !eDigito(em(i)))
                    falhar(kFormatoInvalido);
            } else {
                break;
            }
        }
        // The limit counts the point, the E and the minus as well as the digits.
        if (i - pos_ > 28)
            falhar(kFormatoInvalido);
        const QString literal = texto_.mid(pos_, i - pos_);
        pos_ = i;
        // A point or exponent makes the literal a Float even without a fraction, so 4.0 DIV 2 is
        // refused by type while 4 DIV 2 is 2.
        if (ponto || expoente) {
            tk_.tipo = Tk::Real;
            tk_.real = lerFloat(literal);
        } else {
            tk_.tipo = Tk::Inteiro;
            tk_.inteiro = lerInteiro(literal);
        }
    }

    void lerHex()
    {
        qsizetype i = pos_ + 1;
        while (!fim(i) && valorHex(em(i)) >= 0)
            ++i;
        const qsizetype digitos = i - pos_ - 1;
        if (digitos >= 256)
            falhar(QStringLiteral("Hex string too long"));
        quint64 valor = 0;
        for (qsizetype k = pos_ + 1; k < i; ++k) {
            valor = valor * 16 + valorHex(em(k));
            // Stops at the first value beyond 32 bits, before valor itself could overflow; the
            // test after the loop then refuses it. Leading zeros do no harm.
            if (valor > 0xFFFFFFFFull)
                break;
        }
        if (digitos == 0 || valor > 0xFFFFFFFFull)
            falhar(QStringLiteral("Invalid char in hex number"));
        pos_ = i;
        tk_.tipo = Tk::Inteiro;
        // The bits are taken as they are, so $FFFFFFFF is -1.
        tk_.inteiro = deU32(static_cast<std::uint32_t>(valor));
    }

    void lerTexto()
    {
        qsizetype i = pos_ + 1;
        QString valor;
        for (;;) {
            if (fim(i))
                falhar(QStringLiteral("Unterminated string"));
            const QChar c = texto_.at(i);
            if (c == u'\'') {
                // Two quotes together stand for one inside the text: 'D''AGUA' gives D'AGUA. A
                // lone quote closes it.
                if (em(i + 1) == u'\'' && !fim(i + 1)) {
                    i += 2;
                } else {
                    ++i;
                    break;
                }
            } else {
                ++i;
            }
            // Tested before the character is added, so a text may hold 256 of them, a doubled
            // quote counting as one.
            if (valor.size() == 256)
                falhar(QStringLiteral("String too long"));
            valor += c;
        }
        pos_ = i;
        tk_.tipo = Tk::Texto;
        tk_.texto = valor;
    }

    void lerNome()
    {
        qsizetype i = pos_;
        while (!fim(i) && (eLetra(em(i)) || eDigito(em(i)) || em(i) == u'_' || em(i) == u'.'))
            ++i;
        tk_.texto = trocarCaixa(texto_.mid(pos_, i - pos_), true);
        pos_ = i;
        // Operator words are taken out first, so NOT or MOD cannot name a variable or function.
        const int op = procurar(kOperadoresPalavra, tk_.texto);
        if (op >= 0)
            return operador(static_cast<TOperator>(op));
        tk_.tipo = Tk::Nome;
    }

    // ---- grammar ----

    bool operadorDe(std::initializer_list<TOperator> ops) const
    {
        return tk_.tipo == Tk::Operador && eUm(tk_.op, ops);
    }

    std::unique_ptr<TExpression> limitar(std::unique_ptr<TExpression> no)
    {
        // Nivel does not notice a long chain: 1 + 1 + 1 and so on is parsed in a loop, yet each
        // operator makes the tree one level deeper on the left. Testing each new node stops the
        // growth before reading or freeing the tree recurses too far.
        if (no->Profundidade() > kProfundidadeMaxima)
            falhar(QStringLiteral("Expression too complex"));
        return no;
    }

    std::unique_ptr<TExpression> expressao()
    {
        // Comparisons bind more loosely than AND and OR, so A = 1 AND B = 2 is read as (A = (1 AND
        // B)) = 2; each comparison needs its own parentheses. Parentheses and arguments come back
        // to this method, which is where Nivel counts them.
        Nivel nivel(nivel_);
        auto esquerdo = aditivo();
        while (operadorDe({opEq, opNEQ, opLT, opGT, opLTE, opGTE})) {
            const TOperator op = tk_.op;
            avancar();
            auto direito = aditivo();
            esquerdo = limitar(std::make_unique<TRelationalOp>(op, std::move(esquerdo), std::move(direito)));
        }
        return esquerdo;
    }

    std::unique_ptr<TExpression> aditivo()
    {
        auto esquerdo = termo();
        // OR and XOR share the level of + and -, as AND shares that of * in termo. The loop groups
        // to the left: 10 - 3 - 2 is 5.
        while (operadorDe({opPlus, opMinus, opOr, opXor})) {
            const TOperator op = tk_.op;
            avancar();
            auto direito = termo();
            esquerdo = limitar(std::make_unique<TBinaryOp>(op, std::move(esquerdo), std::move(direito)));
        }
        return esquerdo;
    }

    std::unique_ptr<TExpression> termo()
    {
        auto esquerdo = potencia();
        while (operadorDe({opMult, opDivide, opDiv, opMod, opAnd, opShl, opShr})) {
            const TOperator op = tk_.op;
            avancar();
            auto direito = potencia();
            esquerdo = limitar(std::make_unique<TBinaryOp>(op, std::move(esquerdo), std::move(direito)));
        }
        return esquerdo;
    }

    std::unique_ptr<TExpression> potencia()
    {
        auto esquerdo = fator();
        // ^ groups to the left as well: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2, that is 64 and not 512.
        while (operadorDe({opExp})) {
            avancar();
            auto direito = fator();
            esquerdo = limitar(std::make_unique<TBinaryOp>(opExp, std::move(esquerdo), std::move(direito)));
        }
        return esquerdo;
    }

    std::unique_ptr<TExpression> fator()
    {
        switch (tk_.tipo) {
        case Tk::Operador: {
            const TOperator op = tk_.op;
            // A sign or NOT binds tighter than ^: -2 ^ 2 is (-2) ^ 2, which fails on the negative
            // base, so -(2 ^ 2) needs its parentheses. In exchange 2 ^ -1 works without them.
            if (op != opNot && op != opPlus && op != opMinus)
                falhar(QStringLiteral("%1 não permitido aqui.").arg(NomeOperador(op)));
            // Repeated signs recurse here without passing through expressao, so they need a count
            // of their own.
            Nivel nivel(nivel_);
            avancar();
            auto operando = fator();
            return limitar(std::make_unique<TUnaryOp>(op, std::move(operando)));
        }
        case Tk::Inteiro: {
            auto no = std::make_unique<TIntegerLiteral>(tk_.inteiro);
            avancar();
            return no;
        }
        case Tk::Real: {
            auto no = std::make_unique<TFloatLiteral>(tk_.real);
            avancar();
            return no;
        }
        case Tk::Texto: {
            auto no = std::make_unique<TStringLiteral>(tk_.texto);
            avancar();
            return no;
        }
        case Tk::AbreParenteses: {
            avancar();
            auto no = expressao();
            if (tk_.tipo != Tk::FechaParenteses)
                falhar(QStringLiteral(" ) expected"));
            avancar();
            return no;
        }
        case Tk::Nome:
            return nome();
        // An operand is missing, as in 1 + with nothing after it, in () or in COPY(,2). An empty
        // formula ends here too.
        case Tk::Fim:
        case Tk::FechaParenteses:
        case Tk::Virgula:
            falhar(QStringLiteral("Unexpected end of factor"));
        case Tk::Outro:
            break;
        }
        falhar(QStringLiteral("Syntax error"));
    }

    std::unique_ptr<TExpression> nome()
    {
        const QString identificador = tk_.texto;
        avancar();
        if (identificador == QLatin1String("TRUE") || identificador == QLatin1String("FALSE"))
            return std::make_unique<TBooleanLiteral>(identificador == QLatin1String("TRUE"));

        // Stays null when no parenthesis follows the name. An open parenthesis demands at least
        // one argument, so PI is accepted and PI() fails.
        std::unique_ptr<TParameterList> parametros;
        if (tk_.tipo == Tk::AbreParenteses) {
            avancar();
            parametros = std::make_unique<TParameterList>();
            for (;;) {
                parametros->Add(expressao());
                if (tk_.tipo == Tk::Virgula) {
                    avancar();
                    continue;
                }
                if (tk_.tipo != Tk::FechaParenteses)
                    falhar(QStringLiteral("Incorrectly formed parameters"));
                avancar();
                break;
            }
        }
        return limitar(resolver(identificador, std::move(parametros)));
    }

    std::unique_ptr<TExpression> resolver(const QString& identificador, std::unique_ptr<TParameterList> parametros)
    {
        // Built-in names win: the reader is not asked about a variable called COPY or INT.
        if (identificador == QLatin1String("IF"))
            return std::make_unique<TConditional>(std::move(parametros));
        if (const int t = procurar(kConversoes, identificador); t >= 0)
            return std::make_unique<TTypeCast>(static_cast<TExprType>(t), std::move(parametros));
        if (const int f = procurar(kFuncoesMatematicas, identificador); f >= 0)
            return std::make_unique<TMathExpression>(static_cast<TFuncaoMatematica>(f), std::move(parametros));
        if (const int f = procurar(kFuncoesTexto, identificador); f >= 0)
            return std::make_unique<TStringExpression>(static_cast<TFuncaoTexto>(f), std::move(parametros));
        std::unique_ptr<TExpression> no;
        // The reader gets the name in capitals, and a null answer means it does not know it. What
        // it leaves in parametros is freed on return.
        if (ler_)
            no = ler_(contexto_, identificador, parametros);
        if (!no)
            falhar(QStringLiteral("Unknown Identifier %1").arg(identificador));
        return no;
    }

    const QString& texto_;
    const TLerIdentificador& ler_;
    void* contexto_;
    // The first character after the current token.
    qsizetype pos_ = 0;
    Token tk_;
    int nivel_ = 0;
};

}  // namespace

std::unique_ptr<TExpression> CriarExpressao(const QString& texto, const TLerIdentificador& lerIdentificador,
                                            void* contexto)
{
    // The caller owns the root, which is not null: a failure leaves as an exception and frees the
    // nodes built so far. contexto is only passed on to lerIdentificador.
    return Analisador(texto, lerIdentificador, contexto).analisar();
}

}  // namespace formula
