/*
 * Reads parameter values with a fixed answer for NULL and finds parameters by name in a list
 * searched from the front. Of two parameters with the same name, the first added is the one found.
 */
#include "core/db/params.h"

#include "core/datas/datas.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"

QString TParam::AsString() const
{
    return Value.isNull() ? QString() : Value.toString();
}

int TParam::AsInteger() const
{
    return Value.isNull() ? 0 : Value.toInt();
}

double TParam::AsFloat() const
{
    return Value.isNull() ? 0.0 : Value.toDouble();
}

QDateTime TParam::AsDateTime() const
{
    // A null value gives the zero date rather than an invalid QDateTime.
    return Value.isNull() ? datas::dataZero() : Value.toDateTime();
}

TParam* TParams::FindParam(const QString& nome) const
{
    // Names of another length never match; the same spelling needs no
    // comparison without case.
    for (const auto& p : itens_) {
        if (p->Name.size() == nome.size()
            && (p->Name == nome || p->Name.compare(nome, Qt::CaseInsensitive) == 0))
            return p.get();
    }
    return nullptr;
}

TParam& TParams::ParamByName(const QString& nome) const
{
    TParam* p = FindParam(nome);
    if (!p)
        throw Exception(QStringLiteral("Parâmetro '%1' não encontrado.").arg(nome));
    return *p;
}

TParam& TParams::CreateParam(TFieldType tipo, const QString& nome, TParamType direcao)
{
    // Each parameter has its own allocation, so references handed out earlier stay valid while the
    // list grows, until Clear().
    itens_.push_back(std::make_unique<TParam>(nome, direcao, tipo));
    return *itens_.back();
}
