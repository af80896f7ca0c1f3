#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The user's own menu in the database: the options he chose (MEUMENU, one
// row per user, system and option) and his wish to have the menus sorted
// (CADUSUA.ORDENAMENU). Works on the connection given (not owned) and in its
// running transaction, if any. Rows are looked up by the user and system
// upper-cased and cut to 10 characters and the option upper-cased and cut to
// 8; they are written with the user and system as given and the option
// upper-cased.
class TMeuMenuDao {
public:
    explicit TMeuMenuDao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    bool Existe(const QString& Usuario, const QString& Sistema, const QString& Opcao);
    void Inclui(const QString& Usuario, const QString& Sistema, const QString& Opcao, const QString& Extenso);
    void Exclui(const QString& Usuario, const QString& Sistema, const QString& Opcao);

    // "S" when the user wants the menus sorted; empty without his row.
    QString OrdenaMenu(const QString& Usuario);
    void GravaOrdenaMenu(const QString& Usuario, const QString& Valor);
    // The user's options of the system (option, path), by path.
    QList<QPair<QString, QString>> OpcoesDoUsuario(const QString& Usuario, const QString& Sistema);

private:
    TSQLConnection* conexao_;
};
