#pragma once

#include "core/funcoes/registro.h"

#include <QString>

struct EsquemaBanco;

// The window a structure upgrade is watched in: the step and the object
// being worked on, and one row per error. The screens register it at
// start-up; without one the upgrade runs unseen (its log says everything).
class IJanelaAtualizacaoBD {
public:
    virtual ~IJanelaAtualizacaoBD() = default;
    // The upgrade starts.
    virtual void Abrir() = 0;
    // Painel 0: the step; 1: the object; an empty text clears the line.
    virtual void PMostraProgresso(const QString& Mensagem, int Painel) = 0;
    virtual void PAdicionaErro(const QString& Funcao, const QString& Descricao) = 0;
    // The upgrade is over: without errors the window goes; with errors it
    // stays, with its list, until the user leaves it.
    virtual void Concluir(bool HouveErro) = 0;
};

// Existing databases brought up to date when the program starts. The
// database records the mark of the schema its structure was last brought to
// (EsquemaBanco::marca, in SCRIPTS); one that lacks the program's mark (an
// older build's, or none at all) is older than the program, and the
// metadata-driven upgrader runs over it on the business layer's shared
// connection, shown in the registered window, every change and error in the
// log. It runs only while nobody else is connected to the database; with
// others connected it is not run, the user is told why, and the next start
// tries again. A run that ends with errors records no mark, so the next
// start runs it again.
namespace atualizacaoPartida {

// The window is Registro<IJanelaAtualizacaoBD> (nullptr: none).

enum class Resultado {
    EmDia,           // the database has the program's mark: nothing ran
    Atualizada,      // the upgrade ran without an error
    ComErros,        // the upgrade ran and reported errors
    OutrosUsuarios,  // not run: other connections to the database
};

// The upgrade for the program's own schema, or for the one given.
Resultado AtualizarEstruturaNaPartida();
Resultado AtualizarEstruturaNaPartida(const EsquemaBanco& Esquema);

}  // namespace atualizacaoPartida
