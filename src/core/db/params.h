#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

enum TFieldType { ftUnknown, ftString, ftSmallint, ftInteger, ftLargeint, ftFloat, ftCurrency, ftBCD, ftDate, ftTime,
                  ftDateTime, ftTimeStamp, ftBoolean, ftMemo, ftBlob };
enum TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

// One parameter of a statement or stored procedure: a name, a direction and
// a value (a null value binds NULL).
class TParam {
public:
    TParam(QString nome = {}, TParamType tipo = ptInput, TFieldType dataType = ftUnknown)
        : Name(std::move(nome)), ParamType(tipo), DataType(dataType) {}

    QString Name;
    TParamType ParamType;
    TFieldType DataType;
    QVariant Value;

    bool IsNull() const { return Value.isNull(); }
    void Clear() { Value = QVariant(); }

    void SetAsString(const QString& v) { Value = v; DataType = ftString; }
    void SetAsInteger(int v) { Value = v; DataType = ftInteger; }
    void SetAsLargeInt(qint64 v) { Value = v; DataType = ftLargeint; }
    void SetAsFloat(double v) { Value = v; DataType = ftFloat; }
    void SetAsDateTime(const QDateTime& v) { Value = v; DataType = ftDateTime; }
    void SetAsBoolean(bool v) { Value = v; DataType = ftBoolean; }
    void SetAsMemo(const QString& v) { Value = v; DataType = ftMemo; }
    void SetAsBlob(const QByteArray& v) { Value = v; DataType = ftBlob; }

    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;
};

// The parameters of a statement, by name (compared without case).
class TParams {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    TParam& operator[](int i) { return *itens_[static_cast<size_t>(i)]; }
    const TParam& operator[](int i) const { return *itens_[static_cast<size_t>(i)]; }
    TParam* FindParam(const QString& nome) const;
    // Raises "Parâmetro 'X' não encontrado" when there is no such parameter.
    TParam& ParamByName(const QString& nome) const;
    TParam& CreateParam(TFieldType tipo, const QString& nome, TParamType direcao);
    // Takes ownership of the parameter.
    void AddParam(std::unique_ptr<TParam> p) { itens_.push_back(std::move(p)); }
    void Clear() { itens_.clear(); }

private:
    std::vector<std::unique_ptr<TParam>> itens_;
};
