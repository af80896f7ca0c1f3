#pragma once

// The users' rights per menu option (ACESSOS) on the connection given (not
// owned), in its transaction; database errors reach the caller. Texts are
// bound as texts.

#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

class TAcessosDao {
public:
    explicit TAcessosDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    struct TLinha {
        QString Usuario, Sistema, OpcaoMenu, Nivel, Extenso;
    };
    // A level as read: none when NIVELACESS is null.
    struct TNivel {
        QString OpcaoMenu;
        std::optional<QString> Nivel;
    };

    // Whether the user has a row of that path.
    bool ExisteExtenso(const QString& Usuario, const QString& Extenso);
    // Whether the user has a row of either path.
    bool ExisteAlgumExtenso(const QString& Usuario, const QString& Extenso1, const QString& Extenso2);
    void Inclui(const QString& Usuario, const QString& Sistema, const QString& OpcaoMenu, const QString& Nivel,
                const QString& Extenso);
    // The level of the user's rows of that system and path.
    void AtualizaNivelExtenso(const QString& Usuario, const QString& Sistema, const QString& Extenso,
                              const QString& Nivel);
    // The user's rows of the system (every column).
    QList<TLinha> DoSistema(const QString& Usuario, const QString& Sistema);
    // The user's options of the system and their levels, as read.
    QList<TNivel> NiveisDoSistema(const QString& Usuario, const QString& Sistema);
    void ExcluiDoSistema(const QString& Usuario, const QString& Sistema);
    void ExcluiDoUsuario(const QString& Usuario);
    // Every row, for the rights report.
    QList<TLinha> Todas();
    // The copy of the import: the destination's rows (of the system, when
    // given) deleted, the origin's copied to it.
    void ExcluiParaImportar(const QString& Usuario, const QString& Sistema);
    void CopiaDoUsuario(const QString& Destino, const QString& Origem, const QString& Sistema);
    // NIVELACESS of the user's option of the system; none without a row.
    std::optional<QString> Nivel(const QString& Sistema, const QString& Usuario, const QString& OpcaoMenu);
    // Every row of the system (user, option, level), as read.
    QList<TLinha> DoSistemaTodos(const QString& Sistema);

private:
    TSQLConnection* conexao_;
};
