#pragma once

#include "invoicing/dialogs/customer/dados_cliente_av_bo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// The walk-in recipient of the several-orders invoices, in the order the
// screen keeps it.
struct TClienteAvulso {
    QString Nome;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Telefone;
    QString Estado;
    QString CodCidade;
    QString Cep;
    QString TipoPessoa;
    QString CGCCPF;
    QString InscEst;
};

// The rules of "Dados do Cliente Avulso" of the several-orders screen: the
// field checks (the state registration with punctuation removed and
// required for a legal person), the filling from a registered customer
// and the OK. Refusals are told through the message presenter; nothing is
// written.
class TDadosCliAvulsoBO {
public:
    explicit TDadosCliAvulsoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // A registered customer's data (code zero-filled to 8); nothing, with
    // "Código não enontrado" told, when there is none.
    std::optional<TClienteAvulso> DoCadastro(const QString& CodCliente);

    QList<QPair<QString, QString>> Cidades(const QString& Estado);
    bool ValidaEstado(QString& Estado);
    bool ValidaCidade(QString& CodCidade, bool ListaFocada, QString* Nome = nullptr);
    static bool ValidaTipoPessoa(const QString& Codigo);
    // Leaving the person-type list with Enter: refused while neither the
    // code nor the list holds a type.
    static bool ValidaListaTipoPessoa(const QString& Codigo, const QString& TextoLista);
    static bool ValidaCgccpf(QString& Cgccpf, const QString& TipoPessoa);
    bool ValidaInscricao(const QString& InscEst, const QString& TipoPessoa, QString& Estado);

    // The OK's checks in order: the field that failed first, Nenhum when
    // every check passed.
    TCampoClienteAv Confirma(TClienteAvulso& Dados);

private:
    TSQLConnection* conexao_;
};
