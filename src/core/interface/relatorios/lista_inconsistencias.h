#pragma once

#include "core/funcoes/registro.h"

#include <QList>
#include <QString>

// One finding of a check that finds several problems at once.
struct TLinhaInconsistencia {
    QString Codigo;
    QString Descricao;
    QString Mensagem;
    QString MensagemDetalhe;
    int TipoMensagem = 0;  // 0 information, 1 alert, 2 error
    QString Grade;
};

// Where such findings are gathered before the screen that ran the check
// shows them together ("Lista de Inconsistências"). Business code adds its
// lines here, and a check that shows its own findings shows and empties the
// list; the desktop program registers the shared list window at start-up,
// tests register a recorder. With none registered, lines are kept in memory
// (a console process, where showing them does nothing).
class IListaInconsistencias {
public:
    virtual ~IListaInconsistencias() = default;
    virtual void Adicionar(const TLinhaInconsistencia& Linha) = 0;
    // The lines gathered so far.
    virtual int Quantidade() const = 0;
    // The lines that are not information (alerts and errors).
    virtual int QuantidadeErros() const = 0;
    // Shows the lines as a list of inconsistencies ("Lista de
    // Inconsistências"), modally, when there are any.
    virtual void Exibir() = 0;
    // Empties the list.
    virtual void Limpar() = 0;
};

namespace listaInconsistencias {

// The list of the process is Registro<IListaInconsistencias> (nullptr: the
// in-memory one). Main thread only.

// Adds a line to the registered list.
void Adicionar(const QString& Codigo, const QString& Descricao, const QString& Mensagem,
               const QString& MensagemDetalhe, int TipoMensagem, const QString& Grade = {});

// The registered list's lines, showing and emptying it.
int Quantidade();
int QuantidadeErros();
void Exibir();
void Limpar();

// The lines kept while no list is registered.
const QList<TLinhaInconsistencia>& LinhasEmMemoria();
void LimparEmMemoria();

}  // namespace listaInconsistencias
