#pragma once

#include "params/faturamento/operacoes_usuario.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The user register's fields as plain values and their CADUSUA columns: the
// controls of each kind by name, the user as the fields show it, and the
// columns a save writes.
namespace camposUsuario {

// A check box and its column: "S"/"N", or 1/0 when Numerico; NovoMarcado:
// checked for a new user.
struct TMarca {
    const char* Nome;
    const char* Caption;
    const char* Coluna;
    bool Numerico;
    bool NovoMarcado;
};
// A text field and its column, cut to Tamanho when saved.
struct TTexto {
    const char* Nome;
    const char* Caption;
    const char* Coluna;
    int Tamanho;
};
// A number field and its column: whole, or with two decimals.
struct TNumero {
    const char* Nome;
    const char* Caption;
    const char* Coluna;
    bool Inteiro;
};
// A code field with its look-up: the code is zero-padded to Tamanho and must
// be one of the look-up's; the refusal is an information when Informacao,
// and empties the field when Limpa.
struct TCodigo {
    const char* Nome;
    const char* Coluna;
    int Tamanho;
    const char* Mensagem;
    bool Informacao;
    bool Limpa;
};
// An authorisation button and the code list it edits (CADUSUA column). The
// list offers the codes of Tabela (column Codigo, rows passing Filtro); all
// three null for the pre-sale operation types, which the parameters name.
struct TListaAutorizacao {
    const char* Botao;
    const char* Caption;
    const char* Hint;
    const char* Coluna;
    const char* Tabela;
    const char* Codigo;
    const char* Filtro;
    const char* Titulo;
    const char* Info;
};

const QList<TMarca>& Marcas();
const QList<TTexto>& Textos();
const QList<TNumero>& Numeros();
const QList<TCodigo>& Codigos();
const QList<TListaAutorizacao>& ListasAutorizacao();
// The table, code column and filter the list offers.
parametros::TListaOperacoes OrigemDaLista(const TListaAutorizacao& Lista);

// A code typed, zero-padded to its size (an empty one stays empty).
QString CodigoCompleto(const QString& Texto, int Tamanho);
// A number typed with a decimal comma or point.
double NumeroDe(const QString& Texto);

}  // namespace camposUsuario

// The user as the register's fields hold it.
struct TCamposUsuario {
    // The register's mode: "I", "A", "E", "C", "P" or empty.
    QString Modo;
    QString Usuario;
    QString Senha;
    // The password fields still hold the stored password, whose hash the
    // save keeps.
    bool SenhaMantida = false;
    QString HashGuardado;
    // The text, number and code fields, and the check boxes, by control name.
    QHash<QString, QString> Textos;
    QHash<QString, bool> Marcas;
    // "Pode Mudar Data?": 0 "Sim", 1 "Não".
    int MudarData = 1;
    bool Tipo51 = false;
    bool Tipo55 = false;
    // The authorisation lists and PRECOSAALTERAR, by column.
    QHash<QString, QString> Listas;
    QStringList Digitais{QString(), QString(), QString()};
    int CodigoCartao = 0;
    // The access type chosen (acessosUsuario::TTipoAcesso).
    int TipoAcesso = 2;
    // "Não altera e nem exclui clientes" as stored.
    bool NaoAlteraCliente = false;
};

namespace camposUsuario {

// The values of a new user: the check boxes that start checked, the numbers
// 0, "Pode Mudar Data?" on "Não".
void NovoUsuario(TCamposUsuario& Campos);
// The CADUSUA row into the fields (the password kept as its stored hash).
void CamposDaLinha(const QVariantMap& Linha, TCamposUsuario& Campos);

// The columns a save writes, in order; Ativo only when the table has the
// column, CODPERFILCE only with the delivery control, PERMISSAOABAPRECO 1 on
// an include.
using TColunas = QList<QPair<QString, QVariant>>;
TColunas ColunasGravacao(const TCamposUsuario& Campos, bool TemAtivo, bool UtilizaControleEntrega);

}  // namespace camposUsuario
