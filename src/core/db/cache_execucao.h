#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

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

    // Forgets what the open scope keeps under keys starting with Prefixo
    // (after the run wrote such rows).
    static void Esquecer(const QString& Prefixo);

private:
    static std::shared_ptr<void>* procurar(const QString& Chave);
    static void guardar(const QString& Chave, std::shared_ptr<void> Valor);
};
