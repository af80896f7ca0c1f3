// Where the supplier register's window makes the topic objects its engine
// hands over to. Until each topic's class is part of the program, the
// window works with stand-ins that keep nothing and refuse nothing.
#include "registers/partners/screens/cd_forne.h"
#include "registers/partners/topicos_cad_forne.h"

namespace {

class TContasFiliaisCdForneVazia : public IContasFiliaisFornecedor {
public:
    void Limpar() override {}
    void Mostrar(const QString&) override {}
    void Gravar(const QString&) override {}
    bool ListaAberta() const override { return false; }
    void FecharLista() override {}
    void AbrirLista() override {}
};

class TContatosLinhasCdForneVazia : public IContatosLinhasFornecedor {
public:
    void Limpar() override {}
    void Mostrar(const QString&) override {}
    void Gravar(const QString&) override {}
    void Habilitar(bool) override {}
};

class THistoricoCdForneVazio : public IHistoricoFornecedor {
public:
    void Limpar() override {}
    void Mostrar(const QString&) override {}
    void HabilitarCreditos(bool) override {}
};

class TChecagensCdForneVazias : public IChecagensFornecedor {
public:
    bool FValidaCampos() override { return true; }
    void PDecideVinculoCliente() override {}
};

class TVinculoCdForneVazio : public IVinculoClienteFornecedor {
public:
    void GravarVinculoPendente(const QString&) override {}
    void AmarraFornecedorCliente(const QString&, const QString&) override {}
};

class TPesquisaCdForneVazia : public IPesquisaFornecedores {
public:
    void ProximaChavePesquisa() override {}
    bool GradeVisivel() const override { return false; }
    void Voltar() override {}
    QString CodigoEscolhido() const override { return {}; }
};

class TGuardaB2BCdForneVazia : public IGuardaB2BFornecedor {
public:
    bool PodeExcluirFornecedor(const QString&) override { return true; }
};

class TCaracteristicaCdForneVazia : public ICaracteristicaTributariaFornecedor {
public:
    int CodigoEscolhido() const override { return 99; }
    void Mostrar(int) override {}
};

}  // namespace

void TFCdForne::criarTopicos()
{
    contas_ = std::make_unique<TContasFiliaisCdForneVazia>();
    contatosLinhas_ = std::make_unique<TContatosLinhasCdForneVazia>();
    historico_ = std::make_unique<THistoricoCdForneVazio>();
    checagens_ = std::make_unique<TChecagensCdForneVazias>();
    vinculo_ = std::make_unique<TVinculoCdForneVazio>();
    pesquisa_ = std::make_unique<TPesquisaCdForneVazia>();
    guardaB2B_ = std::make_unique<TGuardaB2BCdForneVazia>();
    caracteristica_ = std::make_unique<TCaracteristicaCdForneVazia>();
}
