#pragma once

#include "core/interface/relatorios/lista_inconsistencias.h"

#include <QList>
#include <algorithm>

// Stands in for the shared inconsistency list while it lives: records the
// lines added, what was on show each time the list was shown, and empties
// as the window does.
class ListaGravada : public IListaInconsistencias {
public:
    ListaGravada() { anterior_ = Registro<IListaInconsistencias>::registrar(this); }
    ~ListaGravada() override { Registro<IListaInconsistencias>::registrar(anterior_); }
    ListaGravada(const ListaGravada&) = delete;
    ListaGravada& operator=(const ListaGravada&) = delete;

    void Adicionar(const TLinhaInconsistencia& Linha) override { linhas << Linha; }
    int Quantidade() const override { return int(linhas.size()); }
    int QuantidadeErros() const override
    {
        return int(std::count_if(linhas.begin(), linhas.end(),
                                 [](const TLinhaInconsistencia& l) { return l.TipoMensagem != 0; }));
    }
    void Exibir() override { exibidas << linhas; }
    void Limpar() override { linhas.clear(); }

    QList<TLinhaInconsistencia> linhas;
    // The lines of each showing, in order.
    QList<QList<TLinhaInconsistencia>> exibidas;

private:
    IListaInconsistencias* anterior_ = nullptr;
};
