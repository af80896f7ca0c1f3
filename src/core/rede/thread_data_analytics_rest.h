#pragma once

#include <QString>

// The usage records: each time a screen is shown, one record with the
// machine, the screen's caption, the logged branch and the program's version
// is posted to the maker's usage-record service (installation setting
// EnderecoRegistrosUso; none: nothing is sent) with the token kept from the
// login. The body is built on the calling thread; the post runs in the
// background and its answer is not looked at.
class TThreadDataAnalyticsRest {
public:
    // The kinds of record and their routes.
    enum Tipo { RegistroRotina = 0 };

    // Records that the screen with the caption Rotina was shown. Never raises
    // and never waits; without a logged branch nothing is sent.
    static void RegistrarRotina(const QString& Rotina);

    // The record's JSON body: "nomeUsuario" (the computer's name), "unit",
    // "rotina", "cnpj" (the logged branch's, formatted), "nomeCnpj" (its
    // company name) and "versao", in this order. Raises when no branch is
    // logged.
    static QString MontarJSON(const QString& Rotina);

    static QString RotaDoTipo(Tipo Valor);

private:
    TThreadDataAnalyticsRest(Tipo Valor, QString Corpo, QString UrlBase, QString Token);
    void Enviar() const;

    Tipo tipo_;
    QString corpo_;
    QString urlBase_;
    QString token_;
};
