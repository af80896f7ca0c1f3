/*
 * Keeps a group of named queries for a layout and gives their column values as text or number. The
 * constructor makes one query per name, Abrir fills it, and Campo and CampoReal read its current
 * record. Values given to Sobrepor hide the query's own until Descobrir removes them.
 */
#include "printing/layouts/conjuntos_tabulacao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

TConjuntosTabulacao::TConjuntosTabulacao(TCustomConnection* Conexao, std::initializer_list<const char*> Nomes)
{
    // Only the case is changed here, while Procurar also trims, so a name given with spaces around
    // it would not be found.
    for (const char* nome : Nomes)
        conjuntos_.insert(QString::fromLatin1(nome).toUpper(), std::make_shared<TSQLQuery>(Conexao));
}

TConjuntosTabulacao::~TConjuntosTabulacao() = default;

TSQLQuery* TConjuntosTabulacao::Procurar(const QString& Nome) const
{
    const auto i = conjuntos_.constFind(Nome.trimmed().toUpper());
    return i == conjuntos_.constEnd() ? nullptr : i->get();
}

void TConjuntosTabulacao::Abrir(const QString& Nome, const QString& Sql,
                                const QList<QPair<QString, QVariant>>& Parametros)
{
    TSQLQuery& q = Conjunto(Nome);
    q.Close();
    q.SQL().clear();
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
}

void TConjuntosTabulacao::Sobrepor(const QString& Conjunto, const QHash<QString, QVariant>& Valores)
{
    // Replaces the set's earlier values as a whole; columns missing from Valores show the query's
    // own again.
    QHash<QString, QVariant>& sobre = sobrepostos_[Conjunto.trimmed().toUpper()];
    sobre.clear();
    for (auto i = Valores.cbegin(); i != Valores.cend(); ++i)
        sobre.insert(i.key().trimmed().toUpper(), i.value());
}

void TConjuntosTabulacao::Descobrir(const QString& Conjunto)
{
    sobrepostos_.remove(Conjunto.trimmed().toUpper());
}

const QVariant* TConjuntosTabulacao::sobreposto(const QString& Conjunto, const QString& Coluna) const
{
    // The pointer returned leads into sobrepostos_, so it must be used before the next Sobrepor or
    // Descobrir.
    if (sobrepostos_.isEmpty())
        return nullptr;
    const auto c = sobrepostos_.constFind(Conjunto.trimmed().toUpper());
    if (c == sobrepostos_.cend())
        return nullptr;
    const auto v = c->constFind(Coluna.trimmed().toUpper());
    return v == c->cend() ? nullptr : &*v;
}

QString TConjuntosTabulacao::Campo(const QString& Conjunto, const QString& Coluna) const
{
    // Looked up first, so a hidden column has its value even when the query is closed or has no
    // records.
    if (const QVariant* v = sobreposto(Conjunto, Coluna))
        return db::comoTexto(*v);
    TSQLQuery* q = Procurar(Conjunto);
    if (!q || !q->Active() || q->IsEmpty() || q->Eof())
        return {};
    TField* f = q->FindField(Coluna);
    return f ? f->AsString() : QString();
}

double TConjuntosTabulacao::CampoReal(const QString& Conjunto, const QString& Coluna) const
{
    if (const QVariant* v = sobreposto(Conjunto, Coluna))
        return db::comoReal(*v);
    TSQLQuery* q = Procurar(Conjunto);
    if (!q || !q->Active() || q->IsEmpty() || q->Eof())
        return 0;
    TField* f = q->FindField(Coluna);
    return f ? f->AsFloat() : 0;
}

bool TConjuntosTabulacao::Localizar(TSQLQuery& Conjunto, const QString& Coluna, const QString& Valor)
{
    if (!Conjunto.Active() || Conjunto.IsEmpty() || !Conjunto.FindField(Coluna))
        return false;
    // A match leaves the query on the first record that has the value, compared with case. Without
    // one, the query goes back to the start and steps forward to this record number, so the
    // caller's place is kept.
    const int antes = Conjunto.RecNo();
    for (Conjunto.First(); !Conjunto.Eof(); Conjunto.Next())
        if (Conjunto.FieldByName(Coluna).AsString() == Valor)
            return true;
    Conjunto.First();
    while (Conjunto.RecNo() < antes && !Conjunto.Eof())
        Conjunto.Next();
    return false;
}
