#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// A tax message: its three-digit code, its text and the period it holds
// for (an invalid date: open at that end).
struct TMensagemTributaria {
    QString Codigo;
    QString Descricao;
    QDate DataInicial;
    QDate DataFinal;
};

// The tax messages by code (TABMENS), each with the period it holds for,
// read and written on the connection given (not owned), in its
// transaction; database errors reach the caller unchanged. The table's one
// writer.
class TTabmensDao {
public:
    explicit TTabmensDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The text of the message of that code in force on the day (a period
    // open at either end holds); none when no message holds.
    std::optional<QString> MensagemVigente(const QString& CodMensagem, const QDateTime& Data);


    // DESCRICAO of the message valid on the day (a period's missing end
    // does not limit it); false when there is none.
    bool LeMensagemValida(const QString& CodMensagem, const QDateTime& Dia, QString& Descricao);

    // Every code, in code order.
    QStringList Codigos();
    // Every message, in code order.
    QList<TMensagemTributaria> Lista();
    std::optional<TMensagemTributaria> Retorna(const QString& CodMensagem);
    void Inserir(const TMensagemTributaria& Mensagem);
    // Rewrites the text and period of the message of that code.
    void Alterar(const TMensagemTributaria& Mensagem);
    void Excluir(const QString& CodMensagem);

private:
    TCustomConnection* conexao_;
};
