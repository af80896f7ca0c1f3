#pragma once

#include "core/funcoes/registro.h"
#include "core/interface/relatorios/motor_impressao_texto.h"

#include <QString>
#include <functional>

// Where a text list report writes its lines: the report engine as the
// screens below the printing layer see it.
class ISaidaListaTexto {
public:
    virtual ~ISaidaListaTexto() = default;
    // Prints Texto from Coluna, after the control code Codigo; NovaLinha
    // ends the line.
    virtual void ImprimeTexto(const QString& Codigo, const QString& Texto, int Coluna, bool NovaLinha) = 0;
    virtual void NovaPagina() = 0;
    // The "on" or "off" code of a style of the printer in use.
    virtual QString CodigoEstilo(IMotorImpressaoTexto::Estilo Qual, bool Ligado) const = 0;
};

// A text list report of a screen that lies below the printing layer (the
// reference and access registers): what it prints, described in plain
// terms. The printing layer registers the runner at start-up: the print
// destination dialog, the engine with the page header (title, the logged
// branch's company name, the system's title, the column header), the print
// set-up stored under Configuracao, then Corpo, a new page (unless
// PaginaFinal is off) and the end of the report.
struct TListaTexto {
    QString Configuracao;
    bool Cabecalho = true;
    bool PaginaFinal = true;
    int Largura = 80;
    QString Titulo;
    // The right-hand header line under the page number (the user, say).
    QString Direita;
    QString Colunas;
    // A second line of the column header, under Colunas.
    QString Colunas2;
    // A third line of the column header, under Colunas2.
    QString Colunas3;
    // Runs once the destination is chosen, before the print set-up; false
    // abandons the report (the screen has told the user why).
    std::function<bool()> Preparar;
    std::function<void(ISaidaListaTexto& Saida)> Corpo;
    // A print set-up that chose to reprint the saved page file gets that
    // file in place of Corpo.
    bool Reimprime = false;
};

namespace listaTexto {

enum class Resultado { Cancelada, Abandonada, Impressa };

struct Impressor : FuncaoRegistrada<Resultado(const TListaTexto& Lista)> {};
// Runs the report. Without a runner the user is told "Rotina não
// implementada!" and nothing prints (Cancelada).
Resultado imprimir(const TListaTexto& Lista);

}  // namespace listaTexto
