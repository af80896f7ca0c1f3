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

    void SetAsString(const QString& v) { definir(v, ftString); }
    void SetAsInteger(int v) { definir(v, ftInteger); }
    void SetAsLargeInt(qint64 v) { definir(v, ftLargeint); }
    void SetAsFloat(double v) { definir(v, ftFloat); }
    void SetAsDateTime(const QDateTime& v) { definir(v, ftDateTime); }
    void SetAsBoolean(bool v) { definir(v, ftBoolean); }
    void SetAsMemo(const QString& v) { definir(v, ftMemo); }
    void SetAsBlob(const QByteArray& v) { definir(v, ftBlob); }

    QString AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    QDateTime AsDateTime() const;

private:
    // A parameter set in a loop keeps the kind of its value: the value is
    // replaced where it stands, without making a new variant each time.
    template <typename T>
    void definir(const T& v, TFieldType tipo)
    {
        if (Value.metaType() == QMetaType::fromType<T>())
            *static_cast<T*>(Value.data()) = v;
        else
            Value = QVariant::fromValue(v);
        DataType = tipo;
    }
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
