#pragma once

#include "model/produto/grades/col_prod_grade.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/verificacao_cad_prod.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto.h"
#include "registers/taxes/icms_por_empresa.h"
#include "registers/taxes/servico_atividade_bo.h"
#include "registers/taxes/natreceita_dao.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

// The product register's window for engine tests: the dialogs answer what
// the test set, and what the engine asked is recorded (the frame's requests
// in order in pedidos, the windows opened in abertas).
class PortaCadProdFalsa : public IPortaCadProd {
public:
    // Both values are kept in order, so a test can check that a switch to true was followed by one
    // to false.
    void CursorEspera(bool Sim) override { cursores << Sim; }
    void AbrirListaBusca(const QString& Controle) override { listasAbertas << Controle; }
    // A form missing from niveis gets level "3", so a test lists just the forms whose level should
    // differ.
    QString NivelAcessoTela(const QString& NomeForm) override { return niveis.value(NomeForm, u"3"_s); }

    QByteArray EscolherFotoProduto(const QByteArray& Foto) override
    {
        // The photo received and the photo answered are separate fields: the answer stays an empty
        // array unless the test sets one, even when the engine passed a photo in.
        fotoRecebida = Foto;
        return fotoEscolhida;
    }
    void AbrirEtiquetasProduto() override { abertas << u"TFEtqPro"_s; }
    void AbrirVideoTreinamento(const QString& NomeTela) override { abertas << u"Video:"_s + NomeTela; }

    void AbrirRelacaoProdutoUnidade(TColProdunid&, const QString& CodProd, const QString& Unidade, bool PrecoPorFilial,
                                    const QString& Descricao) override
    {
        // The collection parameter is unnamed and stays untouched; the flag becomes S or N, as in
        // "TfrmRelProdUnid:000001:UN:S:ARROZ".
        abertas << u"TfrmRelProdUnid:%1:%2:%3:%4"_s.arg(CodProd, Unidade, PrecoPorFilial ? u"S"_s : u"N"_s,
                                                          Descricao);
    }
    bool PesquisarProdutoBaixar(QString& CodProd, QString& Descricao) override
    {
        abertas << u"TFPesqProduto"_s;
        // An empty code plays the user leaving without a choice: the opening is already recorded,
        // and the caller's two strings keep their values.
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
        // The number goes in first through its own arg, then the three strings fill the remaining
        // places in one pass. Type 2 with grades P and M gives
        // "TFGradeBaixar:2:P,M:000002:000001", the product to write off coming before the product
        // itself.
        abertas << u"TFGradeBaixar:%1:%2:%3:%4"_s.arg(TipoGrade).arg(Grades.join(u','), CodProdBaixa, CodProd);
        // Taken before the relation is replaced below, so the test sees what the engine handed
        // over and not the scripted result.
        relacaoRecebida = Relacao.Itens();
        // An unset optional leaves the relation as it came. An empty list is a different answer:
        // it passes this check and sets a relation with no items.
        if (!relacaoEditada)
            return;
        QList<TProdGrade> itens;
        // Each item carries the code of the product being edited, not the one to write off, and an
        // empty third field.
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
        // The callback runs after the opening is recorded, so if it throws, the entry is still in
        // abertas.
        if (falhaLocalizacoes)
            falhaLocalizacoes();
    }

    QList<bool> cursores;
    // History of the lists the engine asked to open. It is independent of listaAberta, which the
    // test sets itself: opening a list here does not change what ListaAberta answers.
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
        // Recorded before the callback, so whatever aoLimpar adds to pedidos comes after this
        // entry.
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
        // Cleared whatever control was named, so the next ListaAberta answers that no list is
        // open, as after a real close.
        listaAberta.clear();
    }
    // The comma operator records the request first and then returns the field; the other one-line
    // answers of this form work the same way.
    QString BuscarDadosProduto() override { return anota(u"BuscarDadosProduto"_s), codigoBusca; }
    // The code is returned exactly as set, spaces included, so any trimming has to happen in the
    // engine. An empty code is the answer of a search left without a product.
    QString PesquisarProduto() override { return anota(u"PesquisarProduto"_s), codigoPesquisa; }
    void ConfigurarPesquisa() override { anota(u"ConfigurarPesquisa"_s); }
    void AbrirSelecaoProdutos(int Tag) override { anota(u"AbrirSelecaoProdutos "_s + QString::number(Tag)); }
    void FecharSelecaoProdutos() override { anota(u"FecharSelecaoProdutos"_s); }
    void AbrirConfiguracaoProduto() override { anota(u"AbrirConfiguracaoProduto"_s); }
    void AbrirMensagensTributarias() override { anota(u"AbrirMensagensTributarias"_s); }
    void AbrirCadastroForm(const QString& NomeForm) override { anota(u"AbrirCadastroForm "_s + NomeForm); }
    void MostrarJanela() override { anota(u"MostrarJanela"_s); }
    void AbrirCalculoCusto() override { anota(u"AbrirCalculoCusto"_s); }
    // The markup dialog gets the record and the product; it answers the
    // record the test set (none: left without updating).
    bool MostrarCalculoMarkup(TValoresMarkup& Valores, int DecimaisPreco, const QString& Descricao,
                              const QString& CodGrupo, const QString& CodProd) override
    {
        anota(u"MostrarCalculoMarkup %1 %2 %3 %4"_s.arg(CodProd, CodGrupo, Descricao).arg(DecimaisPreco));
        // Copied before the answer overwrites Valores, which is passed by reference; the other way
        // round, the test would read back its own answer.
        markupRecebido = Valores;
        // Without a scripted record the result is false and the caller's values stay as they were.
        if (!markupDevolvido)
            return false;
        Valores = *markupDevolvido;
        return true;
    }
    std::optional<TPrecoCustoVendaCalculado> MostrarCalculoCustoVenda(const QString& CodProd,
                                                                      const QString& Descricao) override
    {
        anota(u"MostrarCalculoCustoVenda %1 %2"_s.arg(CodProd, Descricao));
        return custoVendaDevolvido;
    }
    TValoresMarkup markupRecebido;
    std::optional<TValoresMarkup> markupDevolvido;
    std::optional<TPrecoCustoVendaCalculado> custoVendaDevolvido;
    // Always answers false; the flag received is not recorded.
    bool AbrirGradesProduto(bool) override { return anota(u"AbrirGradesProduto"_s), false; }
    void AbrirFornecedoresProduto() override { anota(u"AbrirFornecedoresProduto"_s); }

    void AbrirSegmentosMercado() override { anota(u"AbrirSegmentosMercado"_s); }
    std::unique_ptr<TColTributIcmsEmpresa> EditarIcmsPorEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista,
                                                                const QString& CodProd) override
    {
        anota(u"EditarIcmsPorEmpresa "_s + CodProd);
        // Ownership passes through: without a callback the same list goes back to the engine, and
        // with one the callback owns the list and its return value goes back instead. Just one
        // branch runs, so the list is moved once.
        return aoEditarIcms ? aoEditarIcms(std::move(Lista)) : std::move(Lista);
    }
    void AbrirAliquotaFCP(const QString& CodProd) override { anota(u"AbrirAliquotaFCP "_s + CodProd); }
    std::function<std::unique_ptr<TColTributIcmsEmpresa>(std::unique_ptr<TColTributIcmsEmpresa>)> aoEditarIcms;

    // The NFS-e activity window: its working sets are a real one's, written
    // as the window writes them; the rest is recorded.
    void CarregarServicoAtividade(const QString& CodProd, bool Copiando) override
    {
        anota(u"CarregarServicoAtividade %1 %2"_s.arg(CodProd, Copiando ? u"S"_s : u"N"_s));
    }
    void PrepararCopiaServicoAtividade(const QString& Modo, const QString& Descricao) override
    {
        // The mode is kept in the activity object as well as recorded; the description is recorded
        // only.
        atividades.Modo = Modo;
        anota(u"PrepararCopiaServicoAtividade %1 %2"_s.arg(Modo, Descricao));
    }
    void DefinirModoServicoAtividade(const QString& Modo) override
    {
        atividades.Modo = Modo;
        anota(u"DefinirModoServicoAtividade "_s + Modo);
    }
    void MostrarServicoAtividade(const QString& Modo, const QString& CodProd, const QString& TipoProd,
                                 const QString& Descricao) override
    {
        anota(u"MostrarServicoAtividade %1:%2:%3:%4"_s.arg(Modo, CodProd, TipoProd, Descricao));
    }
    // Answered from the real activity object and not recorded, so the test puts activities into
    // atividades to change the result.
    bool PossuiAtividadeServico() override { return atividades.PossuiAtividade(); }
    void GravarServicoAtividade(const QString& CodProd, TSQLConnection* Conexao) override
    {
        anota(u"GravarServicoAtividade "_s + CodProd);
        // The product code is assigned before the write, so the activities are saved under the
        // code given in this call, over the connection the engine passes.
        atividades.AtribuirCodigo(CodProd);
        atividades.GravarNaTransacao(Conexao);
        // Runs after the write and before control returns to the engine, which lets a test inspect
        // the state or throw at that point.
        if (aposGravarAtividades)
            aposGravarAtividades();
    }
    QString ExibirTributacaoServico() override { return anota(u"ExibirTributacaoServico"_s), tributacaoEscolhida; }
    TServicoAtividadeBO atividades{nullptr};
    std::function<void()> aposGravarAtividades;
    QString tributacaoEscolhida;
    void CarregarMarcas() override { anota(u"CarregarMarcas"_s); }
    bool ValidarMarca() override { return anota(u"ValidarMarca"_s), marcaValida; }
    bool ValidarFornecedorPrincipal() override { return anota(u"ValidarFornecedorPrincipal"_s), fornecedorValido; }
    std::optional<TCodigoDescricaoCadProd> LocalizarGrupo() override
    {
        return anota(u"LocalizarGrupo"_s), grupoEscolhido;
    }
    std::optional<TCodigoDescricaoCadProd> LocalizarFabricante() override
    {
        return anota(u"LocalizarFabricante"_s), fabricanteEscolhido;
    }
    // Both validations pass unless a test turns them off, so tests about other matters need no
    // setup.
    bool marcaValida = true;
    bool fornecedorValido = true;
    std::optional<TCodigoDescricaoCadProd> grupoEscolhido;
    std::optional<TCodigoDescricaoCadProd> fabricanteEscolhido;
    // The tax pages' dialogs: each recorded with what it was given; the
    // answers are the test's (by default the user gives up).
    std::optional<std::unique_ptr<TColCSOSNPorProduto>> MostrarCSOSNPorProduto(const TColCSOSNPorProduto* Lista,
                                                                               const QString& CodProd, bool Editavel,
                                                                               bool VinculadoPerfil) override
    {
        // A null list is recorded as -1 and an empty one as 0, which keeps the two apart:
        // "MostrarCSOSNPorProduto 000001 leitura perfil -1" means that no list was given.
        anota(u"MostrarCSOSNPorProduto %1 %2 %3 %4"_s.arg(CodProd, Editavel ? u"editável"_s : u"leitura"_s,
                                                          VinculadoPerfil ? u"perfil"_s : u"sem-perfil"_s,
                                                          QString::number(Lista ? Lista->Count() : -1)));
        // No callback means the user gave up. A callback can also return an optional holding a
        // null pointer, which is an answer and not a refusal, so callers must test the optional
        // before the pointer.
        if (!aoMostrarCsosn)
            return std::nullopt;
        return aoMostrarCsosn(Lista);
    }
    std::optional<TNatReceita> PesquisarNatReceita() override { return anota(u"PesquisarNatReceita"_s), natureza; }
    void MostrarCodigosBeneficio(const TProduto&, TColCodigobeneficio&, const QString& Opcao) override
    {
        // Only the option is recorded; the product and the benefit collection are ignored and left
        // unchanged.
        anota(u"MostrarCodigosBeneficio "_s + Opcao);
    }
    std::optional<std::pair<int, QString>> PesquisarPerfilImposto() override
    {
        return anota(u"PesquisarPerfilImposto"_s), perfilEscolhido;
    }
    void MostrarPerfilImposto(int Id) override { anota(u"MostrarPerfilImposto "_s + QString::number(Id)); }
    std::optional<int> EscolherProdutoParceiro(const TJSONRetornoPesquisa&) override
    {
        return anota(u"EscolherProdutoParceiro"_s), produtoParceiro;
    }
    // The question over the inconsistencies: recorded with its rows and
    // answered from continuarInconsistencias.
    bool PerguntarInconsistencias(const QString& Pergunta, const QList<TInconsistenciaCadProd>& Linhas) override
    {
        anota(u"PerguntarInconsistencias "_s + Pergunta);
        // Appends the rows as one element per question, so the first index is the question and the
        // second the row within it.
        linhasInconsistencias << Linhas;
        return continuarInconsistencias;
    }
    QList<QList<TInconsistenciaCadProd>> linhasInconsistencias;
    bool continuarInconsistencias = true;

    std::function<std::optional<std::unique_ptr<TColCSOSNPorProduto>>(const TColCSOSNPorProduto*)> aoMostrarCsosn;
    std::optional<TNatReceita> natureza;
    std::optional<std::pair<int, QString>> perfilEscolhido;
    std::optional<int> produtoParceiro;

    // Records one request in pedidos; the text is what tests match, so changing a wording here
    // breaks their expectations.
    void anota(const QString& O) { pedidos << O; }

    // Nothing in this class empties the list: a test that checks just one step clears it
    // beforehand.
    QStringList pedidos;
    std::function<void()> aoLimpar;
    // Holds the last value received, so earlier switches are not visible to the test.
    bool rodaComoSetas = false;
    int pausaDica = 0;
    // Set by the test alone; the focus requests above are recorded without moving these flags.
    bool focoEmGrade = false;
    bool focoEmGradeST = false;
    QString listaAberta;
    QString codigoBusca;
    QString codigoPesquisa;
};
