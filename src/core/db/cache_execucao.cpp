#include "core/db/cache_execucao.h"

namespace {

int niveis = 0;
QHash<QString, std::shared_ptr<void>>& valores()
{
    static QHash<QString, std::shared_ptr<void>> v;
    return v;
}

}  // namespace

TCacheExecucao::TCacheExecucao() { ++niveis; }

TCacheExecucao::~TCacheExecucao()
{
    if (--niveis == 0)
        valores().clear();
}

bool TCacheExecucao::Ativo() { return niveis > 0; }

std::shared_ptr<void>* TCacheExecucao::procurar(const QString& Chave)
{
    auto i = valores().find(Chave);
    return i == valores().end() ? nullptr : &i.value();
}

void TCacheExecucao::guardar(const QString& Chave, std::shared_ptr<void> Valor) { valores().insert(Chave, std::move(Valor)); }

void TCacheExecucao::Esquecer(const QString& Prefixo)
{
    for (auto i = valores().begin(); i != valores().end();)
        if (i.key().startsWith(Prefixo))
            i = valores().erase(i);
        else
            ++i;
}
