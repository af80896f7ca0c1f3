/*
 * Keeps values, prepared statements and read transactions for one run, which lasts while at least
 * one TCacheExecucao object lives. niveis counts the nested objects, and the destructor that
 * brings it to 0 empties the three stores. Statements circulate: TomarComando lends one out and
 * DevolverComando takes it back, while a transaction from TransacaoLeitura stays owned by the
 * cache. This state is shared without a lock, so its users must stay on one thread.
 */
#include "core/db/cache_execucao.h"

#include "core/db/comando.h"
#include "core/db/transacao.h"

#include <unordered_map>
#include <vector>

namespace {

int niveis = 0;
// shared_ptr<void> remembers how to destroy the type it was created with, so values of different
// types can share the table.
QHash<QString, std::shared_ptr<void>>& valores()
{
    static QHash<QString, std::shared_ptr<void>> v;
    return v;
}

// Prepared statements handed back to the run, by SQL text.
std::unordered_map<QString, std::vector<std::unique_ptr<db::Comando>>>& comandosDaExecucao()
{
    static std::unordered_map<QString, std::vector<std::unique_ptr<db::Comando>>> c;
    return c;
}

// The run's read transactions, one per attachment.
std::vector<std::unique_ptr<db::Transacao>>& leiturasDaExecucao()
{
    static std::vector<std::unique_ptr<db::Transacao>> l;
    return l;
}

}  // namespace

TCacheExecucao::TCacheExecucao() { ++niveis; }

TCacheExecucao::~TCacheExecucao()
{
    // With two objects alive, the inner one only takes niveis from 2 to 1 and the stores stay
    // filled for the outer one.
    if (--niveis == 0) {
        valores().clear();
        // Rows still unread by an open cursor are kept by its query.
        auto leituras = std::move(leiturasDaExecucao());
        // A moved-from container is valid but its content is unspecified, so clear makes sure it
        // is empty.
        leiturasDaExecucao().clear();
        for (const auto& t : leituras) {
            // An exception that left this destructor would end the program, so each failure stops
            // here and the next transaction still gets its turn.
            try {
                t->confirmar();
            } catch (...) {
                // Ending a read-only transaction undoes nothing either way.
            }
        }
        leituras.clear();
        // Moved out first: a statement released here never finds the map
        // half cleared.
        auto comandos = std::move(comandosDaExecucao());
        comandosDaExecucao().clear();
        comandos.clear();
    }
}

// A lent statement leaves the store, so two users of the same SQL at one time get separate
// objects. Outside a run, a new one is made each time.
std::unique_ptr<db::Comando> TCacheExecucao::TomarComando(db::Anexo& Anexo, const QString& Sql)
{
    if (Ativo()) {
        auto i = comandosDaExecucao().find(Sql);
        if (i != comandosDaExecucao().end()) {
            auto& livres = i->second;
            while (!livres.empty()) {
                // The store is keyed by SQL alone, so one made for a different attachment may turn
                // up; it is released at the end of this pass and the search goes on.
                std::unique_ptr<db::Comando> c = std::move(livres.back());
                livres.pop_back();
                // One of an attachment that closed meanwhile is dropped.
                if (c->anexo() == &Anexo && c->sql() == Sql)
                    return c;
            }
        }
    }
    return std::make_unique<db::Comando>(Anexo, Sql);
}

void TCacheExecucao::DevolverComando(std::unique_ptr<db::Comando> Comando)
{
    // The parameter owns the statement, so one that is refused here is released on return.
    if (!Comando || !Ativo() || !Comando->anexo())
        return;
    // A statement that fails to close is not kept for reuse.
    try {
        Comando->fechar();
    } catch (...) {
        return;
    }
    const QString sql = Comando->sql();
    comandosDaExecucao()[sql].push_back(std::move(Comando));
}

// Null outside a run, so the caller must be ready to use a transaction of its own. The pointer
// belongs to the cache and must not be kept beyond the run.
db::Transacao* TCacheExecucao::TransacaoLeitura(db::Anexo& Anexo)
{
    if (!Ativo())
        return nullptr;
    auto& leituras = leiturasDaExecucao();
    // ativa() is asked first, so anexo() is not followed for a transaction whose attachment is
    // gone.
    for (const auto& t : leituras)
        if (t->ativa() && &t->anexo() == &Anexo)
            return t.get();
    // One whose attachment closed meanwhile is no longer running.
    std::erase_if(leituras, [](const auto& t) { return !t->ativa(); });
    leituras.push_back(std::make_unique<db::Transacao>(Anexo, db::Isolamento::SomenteLeitura));
    return leituras.back().get();
}

bool TCacheExecucao::Ativo() { return niveis > 0; }

// The address points into the hash, so use it before anything is inserted or removed.
std::shared_ptr<void>* TCacheExecucao::procurar(const QString& Chave)
{
    auto i = valores().find(Chave);
    return i == valores().end() ? nullptr : &i.value();
}

// A value already stored under the same key is replaced.
void TCacheExecucao::guardar(const QString& Chave, std::shared_ptr<void> Valor) { valores().insert(Chave, std::move(Valor)); }

void TCacheExecucao::Esquecer(const QString& Prefixo)
{
    // erase returns the following entry, so the iterator advances by hand only when nothing was
    // removed.
    for (auto i = valores().begin(); i != valores().end();)
        if (i.key().startsWith(Prefixo))
            i = valores().erase(i);
        else
            ++i;
}

// Trailing blanks are dropped so that padded and unpadded column values meet in one key: "AB  "
// and "C" give "AB|C". Leading blanks stay, and an all-blank value still keeps its place between
// the separators.
QString TCacheExecucao::ChaveDeColunas(const QStringList& Valores)
{
    QString chave;
    for (qsizetype i = 0; i < Valores.size(); ++i) {
        const QString& v = Valores.at(i);
        qsizetype n = v.size();
        while (n > 0 && v.at(n - 1) == QLatin1Char(' '))
            --n;
        if (i > 0)
            chave += QLatin1Char('|');
        chave += QStringView(v).left(n);
    }
    return chave;
}
