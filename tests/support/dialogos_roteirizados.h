#pragma once

#include "core/funcoes/apresentador_mensagens.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <iosfwd>
#include <utility>

// The user of a test: while alive it stands in for the message dialogs of the
// process (the presenter it replaced comes back when it goes). Questions are
// answered from the queued answers in order; every message is recorded with
// its kind and text; in the screens' tests the focus follows the same rule
// as the real dialogs (a business test has no control to focus).
//
//   DialogosRoteirizados dialogos;
//   dialogos.responder(false);                 // "No" to the first question
//   tela.Gravar();
//   EXPECT_THAT(dialogos.textos(), ElementsAre("Confirma a gravação?"));
//
// A question with no answer left fails the test and is answered No; answers
// still queued when the object goes fail the test too (the question the test
// expected never came).
class DialogosRoteirizados : public IApresentadorMensagens {
public:
    struct Mensagem {
        Mensagem(TipoMensagem Tipo, QString Texto, QString Titulo = {})
            : tipo(Tipo), texto(std::move(Texto)), titulo(std::move(Titulo))
        {
        }
        TipoMensagem tipo;
        QString texto;
        QString titulo;  // empty: the program's caption
        bool operator==(const Mensagem&) const = default;
    };

    DialogosRoteirizados();
    ~DialogosRoteirizados() override;
    DialogosRoteirizados(const DialogosRoteirizados&) = delete;
    DialogosRoteirizados& operator=(const DialogosRoteirizados&) = delete;

    // Queues the answer to the next unanswered question (true: Yes).
    DialogosRoteirizados& responder(bool sim);
    qsizetype respostasPendentes() const { return respostas_.size(); }

    const QList<Mensagem>& mensagens() const { return mensagens_; }
    QStringList textos() const;
    QStringList textos(TipoMensagem tipo) const;
    void limpar() { mensagens_.clear(); }

    bool Mostrar(TipoMensagem tipo, const QString& mensagem, const QString& titulo) override;
    void Focar(QWidget* controle) override;

    // How Focar moves the focus (nothing by default): the screens' test
    // executables put the real dialogs' rule in place at start.
    using Foco = void (*)(QWidget* controle);
    static void definirFoco(Foco foco);

private:
    IApresentadorMensagens* anterior_;
    QQueue<bool> respostas_;
    QList<Mensagem> mensagens_;
};

// For readable failures: "Alerta", "Erro", "Informacao", "Pergunta".
const char* nomeTipoMensagem(TipoMensagem tipo);
void PrintTo(TipoMensagem tipo, std::ostream* os);
void PrintTo(const DialogosRoteirizados::Mensagem& mensagem, std::ostream* os);
