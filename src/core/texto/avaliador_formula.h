#pragma once

#include "core/funcoes/excecao.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Evaluator of the arithmetic formulas that installations keep as text (DIFAL
// tax formulas, billing price formulas, accounting integration, receivables
// and bank-return screens). A formula is parsed once into a tree of typed
// nodes; reading the root evaluates the tree, as often as wanted. Names the
// evaluator does not know are handed to the caller's reader, which answers a
// node holding the variable's value.
namespace formula {

// The codes matter: two operands meet in the type of the lower code.
enum TExprType { ttString = 0, ttFloat = 1, ttInteger = 2, ttBoolean = 3 };

enum TOperator {
    opNot, opExp, opMult, opDivide, opDiv, opMod, opAnd, opShl, opShr,
    opPlus, opMinus, opOr, opXor, opEq, opNEQ, opLT, opGT, opLTE, opGTE
};

// The names messages show ("String", "opMult").
QString NomeTipo(TExprType tipo);
QString NomeOperador(TOperator op);

// Every failure of the evaluator itself.
class EExpression : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EExpression"; }
};

// Failures of the number conversions and of the arithmetic, kept apart from
// EExpression as the platform's own exceptions.
class EConvertError : public EMovanta {
public:
    using EMovanta::EMovanta;
    const char* ClassName() const override { return "EConvertError"; }
};
class EDivByZero : public EMovanta {
public:
    EDivByZero() : EMovanta(QStringLiteral("Division by zero")) {}
    const char* ClassName() const override { return "EDivByZero"; }
};
class EIntOverflow : public EMovanta {
public:
    EIntOverflow() : EMovanta(QStringLiteral("Integer overflow")) {}
    const char* ClassName() const override { return "EIntOverflow"; }
};
class EZeroDivide : public EMovanta {
public:
    EZeroDivide() : EMovanta(QStringLiteral("Floating point division by zero")) {}
    const char* ClassName() const override { return "EZeroDivide"; }
};
class EInvalidOp : public EMovanta {
public:
    EInvalidOp() : EMovanta(QStringLiteral("Invalid floating point operation")) {}
    const char* ClassName() const override { return "EInvalidOp"; }
};
class EOverflow : public EMovanta {
public:
    EOverflow() : EMovanta(QStringLiteral("Floating point overflow")) {}
    const char* ClassName() const override { return "EOverflow"; }
};

// Base of every node. A node owns its operands and parameters.
class TExpression {
public:
    TExpression();
    virtual ~TExpression();
    TExpression(const TExpression&) = delete;
    TExpression& operator=(const TExpression&) = delete;

    virtual QString AsString();
    virtual double AsFloat();
    virtual int AsInteger();
    virtual bool AsBoolean();
    virtual TExprType ExprType() = 0;

    // Levels of nodes from this one down to its deepest leaf.
    int Profundidade() const { return profundidade_; }

protected:
    int profundidade_ = 1;
};

// Nodes alive in the process (created and not yet freed).
int ExpressoesVivas();

class TParameterList {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    TExpression* Item(int indice) const;
    void Add(std::unique_ptr<TExpression> expressao);
    int Profundidade() const;

private:
    std::vector<std::unique_ptr<TExpression>> itens_;
};

class TStringLiteral : public TExpression {
public:
    explicit TStringLiteral(QString valor) : valor_(std::move(valor)) {}
    QString AsString() override { return valor_; }
    TExprType ExprType() override { return ttString; }

private:
    QString valor_;
};

class TFloatLiteral : public TExpression {
public:
    explicit TFloatLiteral(double valor) : valor_(valor) {}
    double AsFloat() override { return valor_; }
    TExprType ExprType() override { return ttFloat; }

private:
    double valor_;
};

class TIntegerLiteral : public TExpression {
public:
    explicit TIntegerLiteral(int valor) : valor_(valor) {}
    int AsInteger() override { return valor_; }
    TExprType ExprType() override { return ttInteger; }

private:
    int valor_;
};

class TBooleanLiteral : public TExpression {
public:
    explicit TBooleanLiteral(bool valor) : valor_(valor) {}
    bool AsBoolean() override { return valor_; }
    TExprType ExprType() override { return ttBoolean; }

private:
    bool valor_;
};

class TUnaryOp : public TExpression {
public:
    TUnaryOp(TOperator op, std::unique_ptr<TExpression> operando);
    double AsFloat() override;
    int AsInteger() override;
    bool AsBoolean() override;
    TExprType ExprType() override;

private:
    TOperator op_;
    TExprType tipoOperando_;
    std::unique_ptr<TExpression> operando_;
};

class TBinaryOp : public TExpression {
public:
    TBinaryOp(TOperator op, std::unique_ptr<TExpression> esquerdo, std::unique_ptr<TExpression> direito);
    QString AsString() override;
    double AsFloat() override;
    int AsInteger() override;
    bool AsBoolean() override;
    TExprType ExprType() override;

private:
    TOperator op_;
    TExprType tipoComum_;
    std::unique_ptr<TExpression> esquerdo_;
    std::unique_ptr<TExpression> direito_;
};

class TRelationalOp : public TExpression {
public:
    TRelationalOp(TOperator op, std::unique_ptr<TExpression> esquerdo, std::unique_ptr<TExpression> direito);
    bool AsBoolean() override;
    TExprType ExprType() override { return ttBoolean; }

private:
    TOperator op_;
    std::unique_ptr<TExpression> esquerdo_;
    std::unique_ptr<TExpression> direito_;
};

class TFunction : public TExpression {
public:
    explicit TFunction(std::unique_ptr<TParameterList> parametros);
    TExpression* Param(int indice) const;
    int ParamCount() const;

protected:
    std::unique_ptr<TParameterList> parametros_;
};

class TTypeCast : public TFunction {
public:
    TTypeCast(TExprType destino, std::unique_ptr<TParameterList> parametros);
    QString AsString() override;
    double AsFloat() override;
    int AsInteger() override;
    bool AsBoolean() override;
    TExprType ExprType() override { return destino_; }

private:
    TExpression* origem() const;
    TExprType destino_;
};

enum TFuncaoMatematica {
    fmTrunc, fmRound, fmAbs, fmArcTan, fmCos, fmExp, fmFrac, fmInt, fmLn, fmPi, fmSin, fmSqr, fmSqrt, fmPower
};

class TMathExpression : public TFunction {
public:
    TMathExpression(TFuncaoMatematica funcao, std::unique_ptr<TParameterList> parametros);
    double AsFloat() override;
    int AsInteger() override;
    TExprType ExprType() override;

private:
    void verificarParametros();
    TFuncaoMatematica funcao_;
};

enum TFuncaoTexto { ftUpper, ftLower, ftCopy, ftPos, ftLength };

class TStringExpression : public TFunction {
public:
    TStringExpression(TFuncaoTexto funcao, std::unique_ptr<TParameterList> parametros);
    QString AsString() override;
    int AsInteger() override;
    TExprType ExprType() override;

private:
    void verificarParametros();
    TFuncaoTexto funcao_;
};

// IF(condição, então, senão): only the chosen branch is read.
class TConditional : public TFunction {
public:
    explicit TConditional(std::unique_ptr<TParameterList> parametros);
    QString AsString() override;
    double AsFloat() override;
    int AsInteger() override;
    bool AsBoolean() override;
    TExprType ExprType() override;

private:
    TExpression* escolhido();
    // Known once asked: the tree never changes, and asking reads the condition.
    bool tipoConhecido_ = false;
    TExprType tipo_ = ttString;
};

// The caller's reader of names: the name in upper case and the arguments
// written after it (null without parentheses). A returned node becomes part
// of the tree; the reader may move the arguments into it, whatever it leaves
// is freed by the parser. Null means the name is unknown.
using TLerIdentificador = std::function<std::unique_ptr<TExpression>(
    void* contexto, const QString& identificador, std::unique_ptr<TParameterList>& parametros)>;

// Parses the whole text; the root belongs to the caller. Every node built is
// freed before a failure leaves.
std::unique_ptr<TExpression> CriarExpressao(const QString& texto, const TLerIdentificador& lerIdentificador = {},
                                            void* contexto = nullptr);

}  // namespace formula
