#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "model/produto/grades/grade_comum.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;

// The grades register without its window: the grades by their four-digit
// code, the code proposed for a new one, the check of a typed code (the
// system's standard grade 0000 is never registered), and the writes with
// their integration journal rows, each in one transaction. A grade with
// stock movements or products is not deleted. Works on the caller's
// connection (not owned); database errors reach the caller.
class TCadastroGradesBO {
public:
    explicit TCadastroGradesBO(TCustomConnection* Conexao);

    QStringList Codigos();
    QString ProximoCodigo();
    std::vector<std::unique_ptr<TGradeComum>> Lista();
    std::unique_ptr<TGradeComum> Retorna(const QString& Codigo);
    // A typed code as it is kept: zero-filled to four.
    static QString CodigoCompleto(const QString& Digitado);
    // Blank and codes that are not numbers are refused, then the rule of
    // existence, then the standard grade; the field is cleared on every
    // refusal.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);

    void Grava(const TGradeComum& Grade, bool Inclusao);
    // Why the grade may not be deleted (the user's warning), or empty.
    QString ImpedimentoExclusao(const QString& Codigo);
    void Exclui(const QString& Codigo);

private:
    void gravaIntegracao(const QString& Codigo, const QString& Acao);

    TCustomConnection* conexao_;
};
