/*
 * Three in-memory implementations of the interfaces behind the sheet screen, so a test can drive
 * it without real storage, checks or printing. The storage and checks doubles each append to their
 * own `chamadas`, so order can be compared within one object but not between the two. A test fills
 * the answer fields first, runs the screen, then compares the lists. The hooks `aoAtribuir` and
 * `aoValidar` run inside a call, which lets a test change state or look at it halfway through an
 * operation.
 */
#pragma once

#include "registers/customers/modos_ficha_cadastral.h"
#include "registers/customers/topicos_ficha_cadastral.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Recording stand-ins for the sheet screen's storage, checks and outside
// services: every call lands in `chamadas` in order, and the answers are
// plain fields a test sets.
struct ArmazenamentoFichaGravador : IArmazenamentoFichaCadastral {
    QStringList chamadas;
    QStringList codigosComFicha;  // customers AbrirFichasCliente finds
    bool temFicha = true;
    bool gravou = true;
    QList<QStringList> linhas;  // what Pesquisar finds
    QString prefixo;
    // Stays -1 until SelecionarLinhaPesquisa is called, so a test can tell "no row chosen" from a
    // choice of row 0.
    int linhaEscolhida = -1;
    std::function<void()> aoAtribuir;

    void PNovaFicha() override { chamadas << QStringLiteral("PNovaFicha"); }
    bool AbrirFichasCliente(const QString& CodCliente) override
    {
        chamadas << QStringLiteral("AbrirFichasCliente ") + CodCliente;
        return codigosComFicha.contains(CodCliente);
    }
    bool AbrirFichasCgcCpf(const QString& CgcCpf, const QString& CodCliente) override
    {
        // The two-argument arg() fills both places in one pass, so a percent sign inside the
        // document is not taken for a placeholder.
        chamadas << QStringLiteral("AbrirFichasCgcCpf %1 %2").arg(CgcCpf, CodCliente);
        return true;
    }
    void VincularCliente(const QString& CodCliente) override
    {
        chamadas << QStringLiteral("VincularCliente ") + CodCliente;
    }
    void PAtribuiCampos() override
    {
        chamadas << QStringLiteral("PAtribuiCampos");
        // Calling an empty std::function throws, so the hook is tested first and a test may leave
        // it unset.
        if (aoAtribuir)
            aoAtribuir();
    }
    bool TemFicha() const override { return temFicha; }
    void EditarFicha() override { chamadas << QStringLiteral("EditarFicha"); }
    void FecharFichas() override
    {
        chamadas << QStringLiteral("FecharFichas");
        // Closing also drops the rows, so a later Pesquisar answers false until the test fills
        // `linhas` again.
        linhas.clear();
    }
    bool Pesquisar(const QString& Prefixo) override
    {
        prefixo = Prefixo;
        chamadas << QStringLiteral("Pesquisar ") + Prefixo;
        return !linhas.isEmpty();
    }
    QList<QStringList> LinhasPesquisa() const override { return linhas; }
    void SelecionarLinhaPesquisa(int Linha) override
    {
        linhaEscolhida = Linha;
        chamadas << QStringLiteral("SelecionarLinhaPesquisa %1").arg(Linha);
    }
    void ImportarCliente() override { chamadas << QStringLiteral("ImportarCliente"); }
    bool Gravar() override
    {
        chamadas << QStringLiteral("Gravar");
        return gravou;
    }
    void PExcluiFicha() override { chamadas << QStringLiteral("PExcluiFicha"); }
};

struct ChecagensFichaGravador : IChecagensFichaCadastral {
    QStringList chamadas;
    bool valida = true;
    // Keys and typed characters are kept out of `chamadas`, so they do not disturb a comparison of
    // the checks' call order.
    QList<int> teclas;
    QStringList caracteres;
    bool aceitaCaractere = true;
    std::function<void()> aoValidar;

    bool FValidaDados() override
    {
        chamadas << QStringLiteral("FValidaDados");
        if (aoValidar)
            aoValidar();
        // Read after the hook has run, so `aoValidar` can still change the answer of the same
        // call.
        return valida;
    }
    bool CGCCPFCLIExit2() override
    {
        chamadas << QStringLiteral("CGCCPFCLIExit2");
        return true;
    }
    bool DataAdmissaoExit2() override
    {
        chamadas << QStringLiteral("DataAdmissaoExit2");
        return true;
    }
    void CampoEntrado(const QString& Controle) override { chamadas << QStringLiteral("entrou ") + Controle; }
    void CampoSaido(const QString& Controle) override { chamadas << QStringLiteral("saiu ") + Controle; }
    bool TeclaJanela(int Tecla, bool) override
    {
        teclas << Tecla;
        return false;
    }
    bool CaractereDigitado(const QString& Controle, const QString& Texto) override
    {
        caracteres << Controle + QLatin1Char(' ') + Texto;
        return aceitaCaractere;
    }
};

struct ServicosFichaGravador : IServicosFichaCadastral {
    bool movimentacao = false;
    QString destino = QStringLiteral("C");
    QStringList impressoes;

    bool PossuiMovimentacao(const QString&) override { return movimentacao; }
    QString DestinoImpressao() override { return destino; }
    void ImprimirFicha(const QString& CodCliente, const QString& CgcCpf, const QString& Telefone,
                       const QString& Celular, const QString& TelefoneEmp, bool Visualizar) override
    {
        // Empty values keep their place between the bars: code 00000012 with no other data,
        // previewed, is stored as "00000012|||||V".
        impressoes << QStringList{CodCliente, CgcCpf, Telefone, Celular, TelefoneEmp,
                                  Visualizar ? QStringLiteral("V") : QStringLiteral("I")}
                          .join(QLatin1Char('|'));
    }
};
