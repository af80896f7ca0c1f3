#pragma once

#include "registers/products/porta_cad_prod.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

using namespace Qt::StringLiterals;

// The product register's window for engine tests: records what the engine
// asks of it and answers from its fields.
class PortaComplementosCadProdFalsa : public IPortaCadProd {
public:
    void CursorAmpulheta(bool Sim) override { cursores << Sim; }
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
    void AbrirGradeBaixar(grades::TColProdgrade&, int TipoGrade, const QStringList& Grades, const QString& CodProdBaixa,
                          const QString& CodProd) override
    {
        abertas << u"TFGradeBaixar:%1:%2:%3:%4"_s.arg(TipoGrade).arg(Grades.join(u','), CodProdBaixa, CodProd);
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

    // The window's own life and walk: recorded or answered as a window
    // that is open, active and has nothing open.
    void PosicionarJanela() override {}
    int LarguraJanela() override { return 655; }
    int AlturaJanela() override { return 610; }
    void FecharJanela() override { abertas << u"Fechar"_s; }
    void InstalarRodaComoSetas(bool) override {}
    bool JanelaAtiva() override { return true; }
    void ProcessarEventos() override {}
    void CursorEspera(bool Sim) override { cursores << Sim; }
    void Bipe() override {}
    void DefinirPausaDica(int) override {}
    void MoverSegmentoST() override {}
    void LimparCampos() override {}
    void FocarProximo() override {}
    void FocarAnterior() override {}
    bool FocoEmGrade() override { return false; }
    bool FocoEmListaMarcavel() override { return false; }
    bool FocoEmGradeSTPorUF() override { return false; }
    void AvancarGradeSTPorUF() override {}
    QString ListaAberta() override { return {}; }
    void FecharLista(const QString&) override {}
    QString BuscarDadosProduto() override { return {}; }
    QString PesquisarProduto() override { return {}; }
    void ConfigurarPesquisa() override { abertas << u"TFConfPesq"_s; }
    void AbrirSelecaoProdutos(int Tag) override { abertas << u"TFProProdu:"_s + QString::number(Tag); }
    void FecharSelecaoProdutos() override {}
    void AbrirConfiguracaoProduto() override { abertas << u"TFConfProd"_s; }
    void AbrirMensagensTributarias() override { abertas << u"TFCdMenTb"_s; }
    void AbrirCalculoCusto() override { abertas << u"TFCalcCust"_s; }
    bool AbrirGradesProduto(bool Composta) override
    {
        abertas << (Composta ? u"TFDefAut"_s : u"TFProdGrade"_s);
        return false;
    }
    void AbrirFornecedoresProduto() override { abertas << u"TFCdPrFor"_s; }

    QList<bool> cursores;
    QStringList listasAbertas;
    QHash<QString, QString> niveis;
    QByteArray fotoRecebida;
    QByteArray fotoEscolhida;
    QString produtoEscolhido;
    QString descricaoEscolhida;
    std::function<void()> falhaLocalizacoes;
    QStringList abertas;
};
