#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace db {
class Anexo;
class Comando;
class Transacao;
}  // namespace db

// The rows one run reads again and again while they cannot change under it
// (the branch, its parameters, the customer of the document), kept for the
// run and dropped at its end. A run opens a scope (a TCacheExecucao on the
// stack); scopes opened inside it share its cache, and the cache goes when
// the outermost scope ends. Outside any scope nothing is kept: every read
// goes to the database, so no other run ever sees a row kept by this one.
// Single-threaded, like the screens' runs that open it.
class TCacheExecucao {
public:
    TCacheExecucao();
    ~TCacheExecucao();
    TCacheExecucao(const TCacheExecucao&) = delete;
    TCacheExecucao& operator=(const TCacheExecucao&) = delete;

    // A scope is open.
    static bool Ativo();

    // The value kept under Chave in the open scope, read by Ler the first
    // time; Ler every time when no scope is open. A null answer is kept
    // too (a row that does not exist stays absent for the run).
    template <class T>
    static std::shared_ptr<const T> Obter(const QString& Chave, const std::function<std::shared_ptr<const T>()>& Ler)
    {
        if (!Ativo())
            return Ler();
        std::shared_ptr<void>* guardado = procurar(Chave);
        if (guardado)
            return std::static_pointer_cast<const T>(*guardado);
        std::shared_ptr<const T> lido = Ler();
        guardar(Chave, std::const_pointer_cast<T>(lido));
        return lido;
    }

    // The open scope keeps a value (null included) under Chave.
    static bool Guardado(const QString& Chave) { return Ativo() && procurar(Chave); }

    // Keeps Valor under Chave in the open scope (null: a row known not to
    // exist), for a run that read many rows at once; nothing without a
    // scope.
    template <class T>
    static void Guardar(const QString& Chave, std::shared_ptr<const T> Valor)
    {
        if (Ativo())
            guardar(Chave, std::const_pointer_cast<T>(std::move(Valor)));
    }

    // Forgets what the open scope keeps under keys starting with Prefixo
    // (after the run wrote such rows).
    static void Esquecer(const QString& Prefixo);

    // What the run keeps of rows it writes itself (the keys of a document's
    // rows, read once and then changed by each of the run's own writes):
    // the value under Chave, read by Ler the first time, that its holder
    // changes in place; nullptr when no scope is open. Chave is taken as
    // given to ChaveDeEscrita.
    template <class T>
    static std::shared_ptr<T> ObterParaEscrita(const QString& Chave, const std::function<std::shared_ptr<T>()>& Ler)
    {
        if (!Ativo())
            return nullptr;
        const QString chave = ChaveDeEscrita(Chave);
        if (std::shared_ptr<void>* guardado = procurar(chave))
            return std::static_pointer_cast<T>(*guardado);
        std::shared_ptr<T> lido = Ler();
        guardar(chave, lido);
        return lido;
    }
    // The key of a kept row from its column values as the server compares
    // them: text without its trailing blanks, joined by "|".
    static QString ChaveDeColunas(const QStringList& Valores);
    // Forgets what ObterParaEscrita keeps under keys starting with Prefixo.
    static void EsquecerEscrita(const QString& Prefixo) { Esquecer(ChaveDeEscrita(Prefixo)); }
    // A rollback undoes the run's writes: what the run kept of them goes.
    static void EsquecerEscritas() { Esquecer(ChaveDeEscrita({})); }

    // The statements of the run. A query that lets go of a prepared
    // statement while a scope is open hands it to the run (Devolver), and
    // the next query of the same text on the same attachment takes it back
    // prepared (Tomar), so a statement a run repeats, by whichever of its
    // objects, is prepared once per run. Tomar answers a new, unprepared
    // statement when the run keeps none; Devolver lets the statement go when
    // no scope is open. The kept statements are released when the outermost
    // scope ends.
    static std::unique_ptr<db::Comando> TomarComando(db::Anexo& Anexo, const QString& Sql);
    static void DevolverComando(std::unique_ptr<db::Comando> Comando);

    // The run's read-only, read-committed transaction on the attachment,
    // for the reads that run outside any transaction of their caller: one
    // for the whole run instead of one per read. Each statement in it sees
    // what is committed when it runs, and the server counts such a
    // transaction as committed from its start, so it holds nothing back.
    // It ends with the outermost scope; nullptr when no scope is open.
    static db::Transacao* TransacaoLeitura(db::Anexo& Anexo);

private:
    static QString ChaveDeEscrita(const QString& Chave) { return QStringLiteral("escrita|") + Chave; }
    static std::shared_ptr<void>* procurar(const QString& Chave);
    static void guardar(const QString& Chave, std::shared_ptr<void> Valor);
};
