/*
 * Takes the presenter's place in the registry on construction and gives it back on destruction, so
 * objects that overlap must go in the reverse order of their creation. Messages arrive through
 * Mostrar, which records each one and answers questions from the queue filled by responder.
 */
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {
// Shared by all instances and kept from one to the next; while it is null, Focar does nothing.
DialogosRoteirizados::Foco focoRoteirizado = nullptr;
}  // namespace

DialogosRoteirizados::DialogosRoteirizados() : anterior_(Registro<IApresentadorMensagens>::registrar(this)) {}

DialogosRoteirizados::~DialogosRoteirizados()
{
    Registro<IApresentadorMensagens>::registrar(anterior_);
    if (!respostas_.isEmpty())
        ADD_FAILURE() << respostas_.size() << " resposta(s) roteirizada(s) sem pergunta que as usasse";
}

DialogosRoteirizados& DialogosRoteirizados::responder(bool sim)
{
    respostas_.enqueue(sim);
    return *this;
}

QStringList DialogosRoteirizados::textos() const
{
    QStringList lista;
    for (const Mensagem& m : mensagens_)
        lista << m.texto;
    return lista;
}

QStringList DialogosRoteirizados::textos(TipoMensagem tipo) const
{
    QStringList lista;
    for (const Mensagem& m : mensagens_) {
        if (m.tipo == tipo)
            lista << m.texto;
    }
    return lista;
}

bool DialogosRoteirizados::Mostrar(TipoMensagem tipo, const QString& mensagem, const QString& titulo)
{
    // Recorded before an answer is looked for, so a question that has none still shows up in
    // mensagens().
    mensagens_.append({tipo, mensagem, titulo});
    // Notices return true and use up no answer: after responder(false), an Alerta returns true and
    // the Pergunta that follows returns false.
    if (tipo != TipoMensagem::Pergunta && tipo != TipoMensagem::PerguntaNao)
        return true;
    if (respostas_.isEmpty()) {
        ADD_FAILURE() << "Pergunta sem resposta roteirizada: " << mensagem.toStdString();
        return false;
    }
    return respostas_.dequeue();
}

void DialogosRoteirizados::Focar(QWidget* controle)
{
    if (focoRoteirizado)
        focoRoteirizado(controle);
}

void DialogosRoteirizados::definirFoco(Foco foco)
{
    focoRoteirizado = foco;
}

const char* nomeTipoMensagem(TipoMensagem tipo)
{
    switch (tipo) {
    case TipoMensagem::Alerta:
        return "Alerta";
    case TipoMensagem::Erro:
        return "Erro";
    case TipoMensagem::Informacao:
        return "Informacao";
    case TipoMensagem::Pergunta:
        return "Pergunta";
    case TipoMensagem::PerguntaNao:
        return "PerguntaNao";
    }
    return "?";
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of the
// type it prints.
void PrintTo(TipoMensagem tipo, std::ostream* os)
{
    *os << nomeTipoMensagem(tipo);
}

void PrintTo(const DialogosRoteirizados::Mensagem& mensagem, std::ostream* os)
{
    *os << nomeTipoMensagem(mensagem.tipo) << " \"" << mensagem.texto.toStdString() << '"';
    if (!mensagem.titulo.isEmpty())
        *os << " [" << mensagem.titulo.toStdString() << ']';
}
