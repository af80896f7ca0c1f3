#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "core/negocio/proximo_codigo.h"
#include "model/produto/tabelas/cadfabr.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The manufacturers register without its window: the manufacturers by
// their five-digit code with an optional CNPJ kept as the masked text
// "99.999.999/9999-99", the code a new one gets, the checks of a typed code
// and of a CNPJ, the lookup by CNPJ, whether a product names a
// manufacturer, and the writes, each in one transaction with its
// integration row (table "CadFabr") when the installation integrates. Works
// on the caller's connection (not owned); database errors reach the caller
// unchanged.
class TCadastroFabricantesBO {
public:
    explicit TCadastroFabricantesBO(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QStringList Codigos();
    std::vector<std::unique_ptr<TCadfabr>> Lista(bool PorDescricao);
    std::unique_ptr<TCadfabr> Retorna(const QString& Codigo);
    // One more than the highest code, zero-filled to five ("00000" after
    // "99999"); a highest code that is not a number gives the warning
    // naming it.
    TProximoCodigo ProximoCodigo();
    static QString CodigoCompleto(const QString& Digitado);
    // Blank and codes that are not numbers are refused, then a code that is
    // not there (a new manufacturer's code is never typed).
    TCodigoCadastro ConfereCodigo(const QString& Digitado);

    // The digits of a masked CNPJ: the separators dropped, the blanks at
    // both ends trimmed.
    static QString Digitos(const QString& Mascarado);
    // An empty CNPJ passes; otherwise "CNPJ incompleto!" (kept), "CNPJ
    // inválido!" (cleared), and at an inclusion "CNPJ já cadastrado!"
    // (cleared) for a CNPJ another manufacturer has.
    TCodigoCadastro ConfereCnpj(const QString& Mascarado, bool Inclusao);
    // The code of the first manufacturer with that masked CNPJ; empty when
    // none has it.
    QString CodigoDoCnpj(const QString& Mascarado);
    bool EmUso(const QString& Codigo);

    // What an inclusion saved: the code the manufacturer got and the code
    // then proposed for the next one.
    struct TInclusao {
        QString Codigo;
        TProximoCodigo Proximo;
    };
    // The manufacturer gets one more than the highest code, read in the
    // save's transaction with that row locked: a second station saving at
    // the same time fails whole with the driver's text. A highest code that
    // is not a number fails the save with the warning naming it.
    TInclusao Inclui(TCadfabr Fabricante);
    void Altera(const TCadfabr& Fabricante);
    void Exclui(const QString& Codigo);

private:
    void integra(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
