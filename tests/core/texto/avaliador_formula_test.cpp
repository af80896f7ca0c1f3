/*
 * Runs the formula evaluator end to end: CriarExpressao parses a text into a tree of nodes, and
 * the tree computes its result when it is read as text, integer, float or Boolean. Valid formulas
 * are checked for type and text, invalid ones for the class and message of the exception. Names
 * that are not built in go to a reader callback supplied by the caller, which answers with a node.
 * The count from ExpressoesVivas, taken before and after, shows whether a failed parse or a
 * destroyed tree leaves nodes behind.
 */
#include "core/texto/avaliador_formula.h"

#include <QMap>
#include <gtest/gtest.h>

namespace teste_core_texto_avaliador_formula_test {

using namespace formula;

namespace {

// Holds copies of the exception's class name and message, so a test can compare them after the
// exception and the tree are gone.
struct Falha {
    QString classe;
    QString mensagem;
};

// Parses and reads the formula as text; the failure raised, if any.
std::optional<Falha> falhaAoLer(const QString& texto, const TLerIdentificador& ler = {})
{
    // Parsing and reading share one try because some errors appear only on reading: 1 DIV 0
    // parses, and fails when its value is asked for. The tree is a temporary that dies with this
    // statement, so node counts can be compared as soon as the function returns.
    try {
        CriarExpressao(texto, ler)->AsString();
    } catch (const EMovanta& e) {
        // The catch is by base reference, yet ClassName gives the class actually thrown, such as
        // EDivByZero, which the failure table relies on.
        return Falha{QLatin1String(e.ClassName()), e.Message()};
    }
    return std::nullopt;
}

// The reader the callers of this system write: variables answer a float
// literal with their value and refuse arguments; other names are unknown.
class Variaveis {
public:
    // Keys must be in upper case: the parser hands names over in upper case and this lookup is
    // case sensitive.
    QMap<QString, double> valores;
    // Names in the order the parser asked for them, unknown ones included, since each is recorded
    // before the lookup.
    QStringList pedidos;

    // The returned callable holds a pointer to this object, so the object must outlive it, and the
    // same address must be passed to CriarExpressao as the context.
    TLerIdentificador leitor()
    {
        return [this](void* contexto, const QString& nome, std::unique_ptr<TParameterList>& parametros)
                   -> std::unique_ptr<TExpression> {
            EXPECT_EQ(contexto, this);
            pedidos << nome;
            if (!valores.contains(nome))
                return nullptr;
            // A name written without parentheses arrives with a null list, so DF_VALORBASE passes
            // and MF.CUSTO(1) is refused.
            if (parametros)
                throw EExpression(QStringLiteral("Identifier %1 does not require parameters").arg(nome));
            // The value is copied into the node while parsing, so a later change to valores does
            // not reach a tree already built.
            return std::make_unique<TFloatLiteral>(valores.value(nome));
        };
    }
};

}  // namespace

// Operators of equal rank group from the left: 2^3^2 is (2^3)^2 = 64, not 512. Comparisons chain
// the same way, with a Boolean counting as 1 or 0, so 3 > 2 > 1 becomes 1 > 1 and gives FALSE.
// Shifts use the count modulo 32, hence 1 SHL 33 = 2, and SHR fills with zeros, hence -1 SHR 28 =
// 15. Floats show at most 15 significant digits, which is why 0.1 + 0.2 reads 0,3. Operands that
// are not needed are not evaluated, as the rows hiding 1 DIV 0 show.
TEST(AvaliadorFormula, ValuesAndTypesOfFormulas)
{
    const struct {
        // Read as Latin-1, so an accented letter must be written as a \x escape; a UTF-8 literal
        // would turn into two characters. No hex digit may follow the escape directly, or it would
        // become part of it.
        const char* formula;
        // The type is checked apart from the text because the text can hide it: ABS(-3) shows 3
        // but is a Float. For IF it is the type of the chosen branch, so 'x' and 3 may stand side
        // by side.
        TExprType tipo;
        const char* texto;
    } casos[] = {
        // precedence and associativity
        {"2+3*4", ttInteger, "14"},
        {"(2+3)*4", ttInteger, "20"},
        {"2^3^2", ttFloat, "64"},
        {"10 - 4 - 3", ttInteger, "3"},
        {"-2 * -3", ttInteger, "6"},
        {"NOT TRUE = FALSE", ttBoolean, "TRUE"},
        {"1 < 2 < 3", ttBoolean, "TRUE"},
        {"3 > 2 > 1", ttBoolean, "FALSE"},
        // integers: 32 bits, wrapping
        {"10 DIV 3", ttInteger, "3"},
        {"-7 DIV 2", ttInteger, "-3"},
        {"-7 MOD 3", ttInteger, "-1"},
        {"7 mod -3", ttInteger, "1"},
        {"5 AND 3", ttInteger, "1"},
        {"5 or 2", ttInteger, "7"},
        {"5 XOR 3", ttInteger, "6"},
        {"NOT 0", ttInteger, "-1"},
        {"1 SHL 4", ttInteger, "16"},
        {"1 SHL 33", ttInteger, "2"},
        {"-1 SHR 28", ttInteger, "15"},
        {"2147483647 + 1", ttInteger, "-2147483648"},
        {"65536 * 65536", ttInteger, "0"},
        {"$FF + $a", ttInteger, "265"},
        {"$FFFFFFFF", ttInteger, "-1"},
        {"$000000010", ttInteger, "16"},
        // floats and the general format with decimal comma
        {"7/2", ttFloat, "3,5"},
        {"1/0", ttFloat, "0"},
        {"0/0", ttFloat, "0"},
        {"1 + 2.5", ttFloat, "3,5"},
        {"1.5 * 2", ttFloat, "3"},
        {"1e-2", ttFloat, "0,01"},
        {"2.5E3", ttFloat, "2500"},
        {"1.", ttFloat, "1"},
        {"1/3", ttFloat, "0,333333333333333"},
        {"2/3", ttFloat, "0,666666666666667"},
        {"-2/3", ttFloat, "-0,666666666666667"},
        {"0.1 + 0.2", ttFloat, "0,3"},
        {"123456789012345.0", ttFloat, "123456789012345"},
        {"1234567890123456.0", ttFloat, "1,23456789012346E15"},
        {"1e15", ttFloat, "1E15"},
        {"0.0001", ttFloat, "0,0001"},
        {"0.00001", ttFloat, "1E-5"},
        {"1.5e-7", ttFloat, "1,5E-7"},
        {"1e300 * 10", ttFloat, "1E301"},
        // strings and Booleans
        {"'it''s'", ttString, "it's"},
        {"''", ttString, ""},
        {"'A' + 1", ttString, "A1"},
        {"'a' + 1.5", ttString, "a1,5"},
        {"'x' + TRUE", ttString, "xTRUE"},
        {"'abc' < 'abd'", ttBoolean, "TRUE"},
        {"'a' < 'B'", ttBoolean, "FALSE"},
        {"'ab' < 'abc'", ttBoolean, "TRUE"},
        {"'\xE9' > 'z'", ttBoolean, "TRUE"},
        {"'a' = 'A'", ttBoolean, "FALSE"},
        {"10 = '10'", ttBoolean, "TRUE"},
        {"2 < 10.5", ttBoolean, "TRUE"},
        {"TRUE + 1", ttInteger, "2"},
        {"TRUE AND FALSE", ttBoolean, "FALSE"},
        {"TRUE XOR TRUE", ttBoolean, "FALSE"},
        {"true or false", ttBoolean, "TRUE"},
        {"TRUE <> FALSE", ttBoolean, "TRUE"},
        {"FALSE AND (1 DIV 0 = 1)", ttBoolean, "FALSE"},
        {"TRUE OR (1 DIV 0 = 1)", ttBoolean, "TRUE"},
        // functions
        {"ROUND(2.5)", ttInteger, "2"},
        {"ROUND(3.5)", ttInteger, "4"},
        {"ROUND(-2.5)", ttInteger, "-2"},
        {"ROUND(2.51)", ttInteger, "3"},
        {"ROUND(7)", ttInteger, "7"},
        {"TRUNC(-2.7)", ttInteger, "-2"},
        {"TRUNC(2.7)", ttInteger, "2"},
        {"ABS(-3.25)", ttFloat, "3,25"},
        {"ABS(-3)", ttFloat, "3"},
        {"INT(-2.7)", ttFloat, "-2"},
        {"FRAC(-2.5)", ttFloat, "-0,5"},
        {"SQR(3)", ttFloat, "9"},
        {"SQRT(16)", ttFloat, "4"},
        {"EXP(0)", ttFloat, "1"},
        {"LN(1)", ttFloat, "0"},
        {"PI", ttFloat, "3,14159265358979"},
        {"COS(0) + SIN(0) + ARCTAN(0)", ttFloat, "1"},
        {"POWER(2, 10)", ttFloat, "1024"},
        {"POWER(4, 0.5)", ttFloat, "2"},
        {"UPPER('aBz\xE7')", ttString, "ABZ\xE7"},
        {"LOWER('AbZ\xC7')", ttString, "abz\xC7"},
        {"COPY('abcdef', 2, 3)", ttString, "bcd"},
        {"COPY('abc', 0, 2)", ttString, "ab"},
        {"COPY('abc', 3, 10)", ttString, "c"},
        {"COPY('abc', 5, 1)", ttString, ""},
        {"COPY('abc', 1, -1)", ttString, ""},
        {"COPY('abc', TRUE, 2)", ttString, "ab"},
        {"POS('cd', 'abcde')", ttInteger, "3"},
        {"POS('x', 'abc')", ttInteger, "0"},
        {"POS('', 'abc')", ttInteger, "0"},
        {"LENGTH('abc')", ttInteger, "3"},
        {"LENGTH(1.5)", ttInteger, "3"},
        {"STRING(1.5) + 'x'", ttString, "1,5x"},
        {"FLOAT(3)", ttFloat, "3"},
        {"INTEGER(TRUE)", ttInteger, "1"},
        {"BOOLEAN(1 = 1)", ttBoolean, "TRUE"},
        {"STRING(1, 'ignored')", ttString, "1"},
        {"IF(1 > 2, 'x', 3)", ttInteger, "3"},
        {"IF(1 < 2, 'x', 3)", ttString, "x"},
        {"IF(TRUE, 1, 1 DIV 0)", ttInteger, "1"},
        {"IF(FALSE, 1 DIV 0, 2) + 1", ttInteger, "3"},
    };
    for (const auto& c : casos) {
        const QString formula = QString::fromLatin1(c.formula);
        SCOPED_TRACE(c.formula);
        try {
            auto expressao = CriarExpressao(formula);
            EXPECT_EQ(expressao->ExprType(), c.tipo);
            EXPECT_EQ(expressao->AsString(), QString::fromLatin1(c.texto));
            // Reading must leave the tree unchanged, so a second read has to give the same text.
            EXPECT_EQ(expressao->AsString(), QString::fromLatin1(c.texto)) << "second read";
        } catch (const EMovanta& e) {
            // Turning the exception into a failure here lets the remaining rows run.
            ADD_FAILURE() << e.ClassName() << ": " << e.Message().toStdString();
        }
    }
}

// Integers widen to Float and Booleans read as 1 or 0. What a Float node gives as an integer
// depends on the node: functions such as ABS answer with a value, while the operators answer 0.
TEST(AvaliadorFormula, ReadingANodeInAnotherForm)
{
    EXPECT_EQ(CriarExpressao("1 + 2")->AsFloat(), 3.0);
    EXPECT_EQ(CriarExpressao("7 / 2")->AsFloat(), 3.5);
    EXPECT_EQ(CriarExpressao("TRUE")->AsFloat(), 1.0);
    EXPECT_EQ(CriarExpressao("1 = 2")->AsInteger(), 0);
    EXPECT_EQ(CriarExpressao("TRUNC(2.7)")->AsFloat(), 2.0);
    EXPECT_EQ(CriarExpressao("ABS(-3)")->AsInteger(), 3);
    // The magnitude 2147483648 does not fit in 32 bits, so the result wraps back to the lowest
    // integer. That integer is written as a subtraction because the parser refuses 2147483648 as a
    // literal.
    EXPECT_EQ(CriarExpressao("ABS(-2147483647 - 1)")->AsInteger(), -2147483647 - 1);
    // The inner sum is an integer operation and wraps to -2147483648 first; only the negation is
    // done in floating point, which gives the positive 2147483648.
    EXPECT_EQ(CriarExpressao("-(2147483647 + 1)")->AsFloat(), 2147483648.0);
    EXPECT_TRUE(CriarExpressao("NOT FALSE")->AsBoolean());
    EXPECT_TRUE(CriarExpressao("TRUE XOR FALSE")->AsBoolean());
    // Operators of type Float or String give 0 when read in a form they lack.
    EXPECT_EQ(CriarExpressao("7 / 2")->AsInteger(), 0);
    EXPECT_EQ(CriarExpressao("'a' + 'b'")->AsInteger(), 0);
    EXPECT_EQ(CriarExpressao("'a' + 'b'")->AsFloat(), 0.0);
    // The minus takes the Float type of its operand and with it the 0 on an integer read, so the
    // result is neither -3 nor -4.
    EXPECT_EQ(CriarExpressao("-(1 + 2.5)")->AsInteger(), 0);
    EXPECT_EQ(CriarExpressao("POS('b', 'abc')")->AsFloat(), 2.0);
}

// Some rows mark where a rule stops. The exponent takes a minus but no plus, so 1e+2 fails where
// 1e-2 is valid. The sign binds tighter than the power, so -2^2 is (-2)^2, and a negative base is
// refused. Addition wraps at 32 bits, but DIV raises an overflow when -2147483648 is divided by
// -1. ROUND(2147483647.5) goes to the even 2147483648, one past the largest integer.
TEST(AvaliadorFormula, MalformedOrInvalidFormulasFailWithTheirMessage)
{
    // Exactly the longest string the parser accepts; the row that uses it adds one more letter to
    // go over the limit.
    const QString longo256 = QString(256, QLatin1Char('a'));
    const struct {
        // A QString rather than a char pointer, because one row contains a zero character, which
        // would end a C string early, and others are built by concatenation.
        QString formula;
        const char* classe;
        QString mensagem;
    } casos[] = {
        // lexical
        {"1e+2", "EExpression", "Bad numeric format"},
        {"1.2.3", "EExpression", "Bad numeric format"},
        {"1e5.3", "EExpression", "Bad numeric format"},
        {"1e2e3", "EExpression", "Bad numeric format"},
        {"1e", "EExpression", "Bad numeric format"},
        {"2 * 3EX", "EExpression", "Bad numeric format"},
        {"1234567890.123456789012345678", "EExpression", "Bad numeric format"},
        {"2147483648", "EConvertError", "'2147483648' is not a valid integer value"},
        {"1e400", "EConvertError", "'1e400' is not a valid floating point value"},
        {"$", "EExpression", "Invalid char in hex number"},
        {"$100000000", "EExpression", "Invalid char in hex number"},
        {"$" + QString(256, QLatin1Char('0')), "EExpression", "Hex string too long"},
        {"'abc", "EExpression", "Unterminated string"},
        {"'abc''", "EExpression", "Unterminated string"},
        {"'" + longo256 + "a'", "EExpression", "String too long"},
        // grammar
        {"x", "EExpression", "Unknown Identifier X"},
        {"1 2", "EExpression", "2 not appropriate"},
        {"1)", "EExpression", ") not appropriate"},
        {"1 abc", "EExpression", "a not appropriate"},
        {"*3", "EExpression", "opMult não permitido aqui."},
        {"1 + = 2", "EExpression", "opEq não permitido aqui."},
        {"AND + 1", "EExpression", "opAnd não permitido aqui."},
        {"(1", "EExpression", " ) expected"},
        {"(1 2)", "EExpression", " ) expected"},
        {"COPY('a', 1 2)", "EExpression", "Incorrectly formed parameters"},
        {"ABS(1", "EExpression", "Incorrectly formed parameters"},
        {"", "EExpression", "Unexpected end of factor"},
        {"1 +", "EExpression", "Unexpected end of factor"},
        {"ABS()", "EExpression", "Unexpected end of factor"},
        {"(,)", "EExpression", "Unexpected end of factor"},
        {"#", "EExpression", "Syntax error"},
        {"1 + \u00e9", "EExpression", "Syntax error"},
        {QStringLiteral("1 + ") + QChar(0), "EExpression", "Syntax error"},
        // types
        {"1.5 AND 2", "EExpression", "Operator opAnd incompatible with Float"},
        {"'a' - 'b' + 1", "EExpression", "Operator opMinus incompatible with String"},
        {"'a' * 1", "EExpression", "Operator opMult incompatible with String"},
        {"-'a'", "EExpression", "Operator opMinus incompatible with String"},
        {"-TRUE", "EExpression", "Operator opMinus incompatible with Boolean"},
        {"NOT 1.5", "EExpression", "Operator opNot incompatible with Float"},
        {"TRUE / FALSE", "EExpression", "Operator opDivide incompatible with Boolean"},
        {"TRUE < FALSE", "EExpression", "cannot apply opLT to boolean operands"},
        {"BOOLEAN(1+2)", "EExpression", "Internal parser error. Code 13"},
        {"FLOAT('x')", "EExpression", "Cannot read String as Float"},
        {"BOOLEAN(1)", "EExpression", "Cannot read Integer as boolean"},
        {"INTEGER(2.5)", "EExpression", "Cannot read Float as Integer"},
        {"INTEGER('5')", "EExpression", "Cannot read String as Integer"},
        // functions
        {"IF(1, 2, 3)", "EExpression", "Invalid parameters to If"},
        {"IF(TRUE, 2)", "EExpression", "Invalid parameters to If"},
        {"IF", "EExpression", "Invalid parameters to If"},
        {"ABS('x')", "EExpression", "Invalid parameter to ABS"},
        {"TRUNC(1, 2)", "EExpression", "Invalid parameter to TRUNC"},
        {"POWER(2)", "EExpression", "Invalid parameter to POWER"},
        {"POWER(2, '3')", "EExpression", "Invalid parameter to POWER"},
        {"COPY('abc', 1.5, 1)", "EExpression", "Invalid parameter to COPY"},
        {"POS('a')", "EExpression", "Invalid parameter to POS"},
        {"LENGTH", "EExpression", "Invalid parameter to LENGTH"},
        {"STRING", "EExpression", "Invalid parameter to STRING"},
        // arithmetic
        {"1 DIV 0", "EDivByZero", "Division by zero"},
        {"1 MOD 0", "EDivByZero", "Division by zero"},
        {"(-2147483647 - 1) DIV -1", "EIntOverflow", "Integer overflow"},
        {"TRUNC(3e9)", "EIntOverflow", "Integer overflow"},
        {"ROUND(2147483647.5)", "EIntOverflow", "Integer overflow"},
        {"LN(0)", "EZeroDivide", "Floating point division by zero"},
        {"0^2", "EZeroDivide", "Floating point division by zero"},
        {"LN(-1)", "EInvalidOp", "Invalid floating point operation"},
        {"SQRT(-1)", "EInvalidOp", "Invalid floating point operation"},
        {"-2^2", "EInvalidOp", "Invalid floating point operation"},
        {"EXP(1000)", "EOverflow", "Floating point overflow"},
        {"1e300 * 1e300", "EOverflow", "Floating point overflow"},
    };
    // The count is compared with this starting value and not with zero, so nodes alive elsewhere
    // do not matter. A row that leaks also makes the rows after it fail, so the first failure is
    // the one to look at.
    const int vivas = ExpressoesVivas();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.formula.toStdString());
        const auto falha = falhaAoLer(c.formula);
        // Must stop the test here, because the next lines dereference the optional.
        ASSERT_TRUE(falha.has_value());
        EXPECT_EQ(falha->classe, QLatin1String(c.classe));
        EXPECT_EQ(falha->mensagem, c.mensagem);
        // In a text such as "1 + = 2" the first operand has already been parsed when the error
        // comes, and its node must be released during unwinding.
        EXPECT_EQ(ExpressoesVivas(), vivas) << "nodes left behind";
    }
}

// Counterpart of the "too long" rows in the failure table: here each literal sits exactly on its
// limit. If a limit changes, both tests must change together.
TEST(AvaliadorFormula, LongestLiteralsAreAccepted)
{
    const QString longo = QString(256, QLatin1Char('a'));
    EXPECT_EQ(CriarExpressao("'" + longo + "'")->AsString(), longo);
    // The doubled quote takes two characters in the source but counts as one in the value, so 255
    // letters plus one quote make 256.
    EXPECT_EQ(CriarExpressao("'" + QString(255, QLatin1Char('a')) + "'''")->AsString().size(), 256);
    // Leading zeros count towards the length though not towards the value: 255 digits pass and 256
    // fail, while $100000000 fails because its value needs more than 32 bits.
    EXPECT_EQ(CriarExpressao("$" + QString(255, QLatin1Char('0')))->AsInteger(), 0);
    // The limit is on the characters written, not on the size of the number; the 29 characters of
    // 1234567890.123456789012345678 are refused.
    EXPECT_EQ(CriarExpressao("0000000000000000000000000001")->AsInteger(), 1);  // 28 characters
}

// Covers the exchange between parser and reader: upper-case names, the context pointer, the order
// of the requests and both ways a reader can refuse a name.
TEST(AvaliadorFormula, VariablesComeFromTheCallersReader)
{
    Variaveis v;
    v.valores = {{"DF_VALORBASE", 1000.0}, {"DF_ALIQICMSINTER", 12.0}, {"MF.CUSTO", 2.5}, {"DI", 3.0}};
    const auto ler = v.leitor();

    auto difal = CriarExpressao("df_ValorBase * Df_AliqIcmsInter / 100", ler, &v);
    // Checked before the tree is read: the names are looked up while parsing, once for each
    // mention and from left to right.
    EXPECT_EQ(v.pedidos, QStringList({"DF_VALORBASE", "DF_ALIQICMSINTER"}));
    EXPECT_EQ(difal->AsString(), "120");
    EXPECT_EQ(difal->AsFloat(), 120.0);

    EXPECT_EQ(CriarExpressao("ROUND(MF.CUSTO * 3)", ler, &v)->AsInteger(), 8);  // 7.5 to the even 8
    // Only the full operator words are operators: DI is a name.
    EXPECT_EQ(CriarExpressao("DI + 1", ler, &v)->AsString(), "4");

    // falhaAoLer passes no context, so this wrapper puts &v in its place; handing over ler
    // directly would fail the context check inside the reader.
    const auto desconhecido = falhaAoLer("PRECO + 1", [&](void* c, const QString& n, auto& p) { return ler(&v, n, p); });
    ASSERT_TRUE(desconhecido.has_value());
    EXPECT_EQ(desconhecido->mensagem, "Unknown Identifier PRECO");

    // The exception comes from the reader itself and must pass through the parser with its message
    // unchanged, not become "Unknown Identifier".
    const auto comArgumentos = falhaAoLer("MF.CUSTO(1)", [&](void* c, const QString& n, auto& p) { return ler(&v, n, p); });
    ASSERT_TRUE(comArgumentos.has_value());
    EXPECT_EQ(comArgumentos->mensagem, "Identifier MF.CUSTO does not require parameters");
}

// The reader here knows no names, so a built-in that reached it would be recorded in pedidos and
// would also fail the parse as unknown. Parsing alone is enough, since lookups happen there.
TEST(AvaliadorFormula, BuiltInNamesAndKeywordsNeverReachTheReader)
{
    Variaveis v;
    CriarExpressao("IF(NOT FALSE, PI, ABS(1)) + LENGTH('a') + FLOAT(1) + INTEGER(TRUE)", v.leitor(), &v);
    EXPECT_TRUE(v.pedidos.isEmpty()) << v.pedidos.join(',').toStdString();
}

// The reader gets the argument list as a reference to a unique_ptr: moving from it takes
// ownership, and leaving it alone keeps ownership with the parser. Both cases must end with the
// starting number of nodes.
TEST(AvaliadorFormula, ReaderMayKeepTheArgumentsInTheNodeItReturns)
{
    // A node of the caller's own that sums its arguments.
    class Soma : public TFunction {
    public:
        using TFunction::TFunction;
        // Adds the arguments up afresh on each read, so they must live as long as this node, which
        // owns them through TFunction.
        double AsFloat() override
        {
            double total = 0;
            for (int i = 0; i < ParamCount(); ++i)
                total += Param(i)->AsFloat();
            return total;
        }
        // Declaring Float makes the product a Float operation that reads this node through
        // AsFloat: (1 + 2.5 + 3) * 2 = 13.
        TExprType ExprType() override { return ttFloat; }
    };
    const int vivas = ExpressoesVivas();
    // Starts at -1 so that a reader that was never called differs from one called without
    // arguments, which gives 0.
    int recebidos = -1;
    {
        auto expressao = CriarExpressao("SOMA(1, 2.5, 3) * 2", [&](void*, const QString& nome, auto& parametros) {
            // The count has to be taken before the move below, which leaves parametros null.
            recebidos = parametros ? parametros->Count() : 0;
            return std::unique_ptr<TExpression>(std::make_unique<Soma>(std::move(parametros)));
        });
        EXPECT_EQ(recebidos, 3);
        EXPECT_EQ(expressao->AsString(), "13");
    }
    // Arguments the reader leaves behind are freed with the parse.
    {
        auto expressao = CriarExpressao("V(1, 2)", [](void*, const QString&, auto&) {
            return std::unique_ptr<TExpression>(std::make_unique<TIntegerLiteral>(7));
        });
        EXPECT_EQ(expressao->AsInteger(), 7);
    }
    // Both trees went out of scope with their blocks, so the kept arguments and the ignored ones
    // must all be gone by now.
    EXPECT_EQ(ExpressoesVivas(), vivas);
}

// Builds operator nodes directly, since the parser picks the node class by operator and would not
// produce these pairs. Comparison operators belong to TRelationalOp alone, so TBinaryOp refuses
// opEq just as TRelationalOp refuses opPlus.
TEST(AvaliadorFormula, OperatorNodesRefuseCodesOfAnotherKind)
{
    const auto mensagem = [](auto criar) {
        try {
            criar();
        } catch (const EExpression& e) {
            return e.Message();
        }
        // An empty text means nothing was thrown, which fails the comparison with the expected
        // message.
        return QString();
    };
    // Makes a new node on each call because an operator node takes ownership of its operands.
    const auto um = [] { return std::make_unique<TIntegerLiteral>(1); };
    EXPECT_EQ(mensagem([&] { TUnaryOp(opMult, um()); }), "opMult is not simple unary operator");
    EXPECT_EQ(mensagem([&] { TBinaryOp(opNot, um(), um()); }), "opNot is not a simple binary operator");
    EXPECT_EQ(mensagem([&] { TBinaryOp(opEq, um(), um()); }), "opEq is not a simple binary operator");
    EXPECT_EQ(mensagem([&] { TRelationalOp(opPlus, um(), um()); }), "opPlus is not relational operator");
}

// Depth is limited both for nested text and for long flat chains. Since operators group from the
// left, each further "+1" puts the tree so far under a new node, so a sum without parentheses also
// grows deep, and reading or freeing it would recurse that far.
TEST(AvaliadorFormula, NestingIsBoundedInsteadOfExhaustingTheStack)
{
    const auto aninhada = [](int n) { return QString(n, '(') + '1' + QString(n, ')'); };
    // Depth 900 must still work, so the limit cannot be lowered past it without breaking this line
    // and the sum below.
    EXPECT_EQ(CriarExpressao(aninhada(900))->AsString(), "1");
    QString soma = "1";
    for (int i = 0; i < 900; ++i)
        soma += "+1";
    EXPECT_EQ(CriarExpressao(soma)->AsString(), "901");

    const int vivas = ExpressoesVivas();
    QString muitoLonga = "1";
    for (int i = 0; i < 5000; ++i)
        muitoLonga += "+1";
    // Three routes to excessive depth: parentheses, repeated signs and a left-grouped sum. Each
    // must end in an ordinary exception, because a stack overflow could not be caught and would
    // end the whole test run.
    for (const QString& formula : {aninhada(100000), QString(100000, '-') + '1', muitoLonga}) {
        const auto falha = falhaAoLer(formula);
        ASSERT_TRUE(falha.has_value());
        EXPECT_EQ(falha->mensagem, "Expression too complex");
    }
    EXPECT_EQ(ExpressoesVivas(), vivas);
}

}  // namespace teste_core_texto_avaliador_formula_test
