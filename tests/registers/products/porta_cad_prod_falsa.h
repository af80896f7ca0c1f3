#pragma once

#include "model/produto/grades/col_prod_grade.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/taxes/icms_por_empresa.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// The product register's window for engine tests: the dialogs answer what
// the test set, and what the engine asked is recorded (the frame's requests
// in order in pedidos, the windows opened in abertas).
class PortaCadProdFalsa : public IPortaCadProd {
public:
    void CursorEspera(bool Sim) override { cursores << Sim; }
    void AbrirListaBusca(const QString& Controle) override { listasAbertas << Controle; }
    QString NivelAcessoTela(const QString& NomeForm) override { return niveis.value(NomeForm, u"3"_s); }

    QByteArray EscolherFotoProduto(const QByteArray& Foto) override
    {
        fotoRecebida = Foto;
        return fotoEscolhida;
    }
    void AbrirEtiquetasProduto() override { abertas << u"TFEtqPro"_s; }
    void AbrirVideoTreinamento(const QString& NomeTela) override { abertas << u"Video:"_s + NomeTela; }

    void AbrirRelacaoProdutoUnidade(TColProdunid&, const QString& CodProd, const QString& Unidade, bool PrecoPorFilial,
                                    const QString& Descricao) override
    {
        abertas << u"TfrmRelProdUnid:%1:%2:%3:%4"_s.arg(CodProd, Unidade, PrecoPorFilial ? u"S"_s : u"N"_s,
                                                          Descricao);
    }
    bool PesquisarProdutoBaixar(QString& CodProd, QString& Descricao) override
    {
        abertas << u"TFPesqProduto"_s;
        if (produtoEscolhido.isEmpty())
            return false;
        CodProd = produtoEscolhido;
        Descricao = descricaoEscolhida;
        return true;
    }
    // The relation dialog records what it was given and, when the test
    // scripted the pairs the user leaves with (grade, grade to write off),
    // hands them back as OK does.
    void AbrirGradeBaixar(TColProdGrade& Relacao, int TipoGrade, const QStringList& Grades, const QString& CodProdBaixa,
                          const QString& CodProd) override
    {
        abertas << u"TFGradeBaixar:%1:%2:%3:%4"_s.arg(TipoGrade).arg(Grades.join(u','), CodProdBaixa, CodProd);
        relacaoRecebida = Relacao.Itens();
        if (!relacaoEditada)
            return;
        QList<TProdGrade> itens;
        for (const auto& [grade, baixar] : *relacaoEditada)
            itens << TProdGrade{CodProd, grade, QString(), baixar};
        Relacao.DefinirItens(itens);
    }
    void AbrirEstoquePorFilial(const QString& CodProd) override { abertas << u"TFEstoquePorFilial:"_s + CodProd; }
    void AbrirEstoquePorLocal(const QString& CodProd, const QString& CodEmpresa) override
    {
        abertas << u"TFEstporLocal:%1:%2"_s.arg(CodProd, CodEmpresa);
    }
    void AbrirReservasProduto(const QString& CodEmpresa, const QString& CodProd) override
    {
        abertas << u"TFormListaReservasProduto:%1:%2"_s.arg(CodEmpresa, CodProd);
    }
    void AbrirLocalizacoesProduto(const QString& CodEmpresa, const QString& CodProd) override
    {
        abertas << u"TFrmLocalProduto:%1:%2"_s.arg(CodEmpresa, CodProd);
        if (falhaLocalizacoes)
            falhaLocalizacoes();
    }

    QList<bool> cursores;
    QStringList listasAbertas;
    QHash<QString, QString> niveis;
    QByteArray fotoRecebida;
    QByteArray fotoEscolhida;
    QString produtoEscolhido;
    QString descricaoEscolhida;
    std::optional<QList<QPair<QString, QString>>> relacaoEditada;
    QList<TProdGrade> relacaoRecebida;
    std::function<void()> falhaLocalizacoes;
    QStringList abertas;

    void PosicionarJanela() override { anota(u"PosicionarJanela"_s); }
    int LarguraJanela() override { return 655; }
    int AlturaJanela() override { return 610; }
    void FecharJanela() override { anota(u"FecharJanela"_s); }
    void InstalarRodaComoSetas(bool Sim) override { rodaComoSetas = Sim; }
    bool JanelaAtiva() override { return true; }
    void ProcessarEventos() override {}
    void Bipe() override { anota(u"Bipe"_s); }
    void DefinirPausaDica(int Milissegundos) override { pausaDica = Milissegundos; }
    void MoverSegmentoST() override { anota(u"MoverSegmentoST"_s); }
    void LimparCampos() override
    {
        anota(u"LimparCampos"_s);
        if (aoLimpar)
            aoLimpar();
    }
    void FocarProximo() override { anota(u"FocarProximo"_s); }
    void FocarAnterior() override { anota(u"FocarAnterior"_s); }
    bool FocoEmGrade() override { return focoEmGrade; }
    bool FocoEmListaMarcavel() override { return false; }
    bool FocoEmGradeSTPorUF() override { return focoEmGradeST; }
    void AvancarGradeSTPorUF() override { anota(u"AvancarGradeSTPorUF"_s); }
    QString ListaAberta() override { return listaAberta; }
    void FecharLista(const QString& Controle) override
    {
        anota(u"FecharLista "_s + Controle);
        listaAberta.clear();
    }
    QString BuscarDadosProduto() override { return anota(u"BuscarDadosProduto"_s), codigoBusca; }
    QString PesquisarProduto() override { return anota(u"PesquisarProduto"_s), codigoPesquisa; }
    void ConfigurarPesquisa() override { anota(u"ConfigurarPesquisa"_s); }
    void AbrirSelecaoProdutos(int Tag) override { anota(u"AbrirSelecaoProdutos "_s + QString::number(Tag)); }
    void FecharSelecaoProdutos() override { anota(u"FecharSelecaoProdutos"_s); }
    void AbrirConfiguracaoProduto() override { anota(u"AbrirConfiguracaoProduto"_s); }
    void AbrirMensagensTributarias() override { anota(u"AbrirMensagensTributarias"_s); }
    void AbrirCadastroForm(const QString& NomeForm) override { anota(u"AbrirCadastroForm "_s + NomeForm); }
    void MostrarJanela() override { anota(u"MostrarJanela"_s); }
    void AbrirCalculoCusto() override { anota(u"AbrirCalculoCusto"_s); }
    bool AbrirGradesProduto(bool) override { return anota(u"AbrirGradesProduto"_s), false; }
    void AbrirFornecedoresProduto() override { anota(u"AbrirFornecedoresProduto"_s); }

    void AbrirSegmentosMercado() override { anota(u"AbrirSegmentosMercado"_s); }
    std::unique_ptr<TColTributIcmsEmpresa> EditarIcmsPorEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista,
                                                                const QString& CodProd) override
    {
        anota(u"EditarIcmsPorEmpresa "_s + CodProd);
        return aoEditarIcms ? aoEditarIcms(std::move(Lista)) : std::move(Lista);
    }
    void AbrirAliquotaFCP(const QString& CodProd) override { anota(u"AbrirAliquotaFCP "_s + CodProd); }
    std::function<std::unique_ptr<TColTributIcmsEmpresa>(std::unique_ptr<TColTributIcmsEmpresa>)> aoEditarIcms;

    void anota(const QString& O) { pedidos << O; }

    QStringList pedidos;
    std::function<void()> aoLimpar;
    bool rodaComoSetas = false;
    int pausaDica = 0;
    bool focoEmGrade = false;
    bool focoEmGradeST = false;
    QString listaAberta;
    QString codigoBusca;
    QString codigoPesquisa;
};
